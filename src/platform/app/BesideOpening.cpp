// A scene built on a worker while the window opens.
#include "platform/app/BesideOpening.h"

#include <exception>
#include <system_error>
#include <thread>

namespace platform {

bool OpenBesideBuild(const std::function<bool()>& open, const std::function<void()>& build) {
  std::exception_ptr failed;
  std::thread worker;
  try {
    worker = std::thread([&build, &failed] {
      try {
        build();
      } catch (...) {
        failed = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    bool opened = open();
    if (opened) build();
    return opened;
  }
  bool opened = false;
  {
    struct Joined {
      std::thread& worker;
      ~Joined() { worker.join(); }  // also when `open` throws
    } joined{worker};
    opened = open();
  }
  if (!opened) return false;  // as when the window opened first: its failure is the one told
  if (failed) std::rethrow_exception(failed);
  return true;
}

}  // namespace platform
