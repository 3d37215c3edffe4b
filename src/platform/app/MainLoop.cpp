// The desktop's frame loop: the program's own thread runs frame after frame.
#include "platform/app/MainLoop.h"

namespace platform {

void RunMainLoop(std::function<bool()> frame, std::function<void()> finish) {
  while (frame()) {
  }
  finish();
}

}  // namespace platform
