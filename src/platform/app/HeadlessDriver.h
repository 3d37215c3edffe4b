// Runs frames at a fixed 1/60 s with no window and no audio device.
#pragma once

#include <memory>

#include "platform/app/FrameDriver.h"

namespace platform {

class SoftwareRenderTarget;

class HeadlessDriver : public FrameDriver {
 public:
  static constexpr float HEADLESS_STEP = 1.0f / 60.0f;
  HeadlessDriver(int width, int height);
  ~HeadlessDriver() override;
  void Step(World& world, bool drawForScreenshot) override;
  bool Screenshot(World& world, const std::string& path) override;

 private:
  int width_, height_;
  std::unique_ptr<SoftwareRenderTarget> target_;
};

}  // namespace platform
