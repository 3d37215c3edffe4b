// Runs frames in a desktop window: measured real step, events from SDL, vsync'd drawing, and
// sound through the SDL mixer when an audio device opens.
#pragma once

#include <memory>

#include "platform/app/FrameDriver.h"

namespace platform {

class SdlWindow;
class SdlMixer;

class WindowDriver : public FrameDriver {
 public:
  explicit WindowDriver(std::unique_ptr<SdlWindow> window);
  ~WindowDriver() override;
  void Attach(World& world) override;
  bool BeginFrame(World& world) override;
  void Step(World& world, bool drawForScreenshot) override;
  bool Screenshot(World& world, const std::string& path) override;
  void SetLiveInput(bool on) override { liveInput_ = on; }

 private:
  std::unique_ptr<SdlWindow> window_;
  bool liveInput_ = true;
};

}  // namespace platform
