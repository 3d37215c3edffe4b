// Runs a function when the scope ends, however it ends (return, exception), so a process-wide
// setting made for a run is always undone.
#pragma once

#include <utility>

namespace platform {

template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ~ScopeExit() { f_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  F f_;
};

}  // namespace platform
