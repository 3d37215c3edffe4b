// The fixed-step driver for runs without a window, and the choice of driver.
#include <cstdio>
#include <cstdlib>

#include "platform/app/AppOptions.h"
#include "platform/app/FrameDriver.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

namespace {
constexpr float HEADLESS_STEP = 1.0f / 60.0f;

class HeadlessDriver : public FrameDriver {
 public:
  void Step(World& world, bool) override { world.Step(HEADLESS_STEP); }
  bool Screenshot(World&, const std::string& path) override {
    Log::Error("screenshot " + path + ": no drawing backend in this build");
    return false;
  }
};

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}
}  // namespace

std::unique_ptr<FrameDriver> MakeFrameDriver(const AppOptions& options) {
  if (options.headless) return std::make_unique<HeadlessDriver>();
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "strikebar: no display found. Run with --headless (for example: --headless --frames 600 "
                 "--summary json) to play without a window.\n");
    return nullptr;
  }
  std::fprintf(stderr, "strikebar: the window backend is not available in this build; use --headless.\n");
  return nullptr;
}

}  // namespace platform
