// A multicast event: an ordered list of handlers, added and removed by identity (object and
// member function), called in order on a snapshot so a handler may subscribe or unsubscribe.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

template <class... Args>
class Event {
 public:
  struct Handler {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    std::function<void(Args...)> call;
    bool SameAs(const Handler& o) const { return target == o.target && method == o.method; }
  };

  template <class T>
  static Handler Bind(T* target, void (T::*fn)(Args...)) {
    Handler h;
    h.target = target;
    static_assert(sizeof(fn) <= sizeof(h.method));
    std::memcpy(h.method.data(), &fn, sizeof(fn));
    if constexpr (std::is_base_of_v<Handled, T>) {
      // A script that was destroyed without unsubscribing is skipped, never called.
      Ref<T> ref(target);
      h.call = [ref, fn](Args... a) {
        if (T* t = ref.Get()) (t->*fn)(a...);
      };
    } else {
      h.call = [target, fn](Args... a) { (target->*fn)(a...); };
    }
    return h;
  }
  template <class T>
  void Add(T* target, void (T::*fn)(Args...)) { handlers_.push_back(Bind(target, fn)); }
  template <class T>
  void Remove(T* target, void (T::*fn)(Args...)) { Remove(Bind(target, fn)); }

  void Add(Handler h) { handlers_.push_back(std::move(h)); }
  // Takes away the last occurrence, as adding twice calls twice.
  void Remove(const Handler& h) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it)
      if (it->SameAs(h)) {
        handlers_.erase(std::next(it).base());
        return;
      }
  }
  bool Empty() const { return handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

  void Invoke(Args... args) const {
    std::vector<Handler> snapshot = handlers_;
    for (auto& h : snapshot) h.call(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace platform
