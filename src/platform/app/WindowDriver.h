// Runs frames in a desktop window: measured real step, events from SDL, vsync'd drawing, and
// sound through the SDL mixer when an audio device opens.
#pragma once

#include <functional>
#include <memory>

#include "platform/app/FrameDriver.h"

namespace platform {

class SdlWindow;
class SdlMixerOpening;

class WindowDriver : public FrameDriver {
 public:
  // `open` makes the window (null after printing why it cannot); it runs in Open.
  using Opener = std::function<std::unique_ptr<SdlWindow>()>;
  explicit WindowDriver(Opener open);
  ~WindowDriver() override;
  void Attach(World& world) override;
  bool Open() override;
  bool OpensSlowly() const override { return true; }
  void Connect(World& world) override;
  bool BeginFrame(World& world) override;
  void Step(World& world, bool drawForScreenshot) override;
  bool Screenshot(World& world, const std::string& path) override;
  void SetLiveInput(bool on) override { liveInput_ = on; }
  void LeaveToExit() override;

 private:
  Opener open_;
  std::unique_ptr<SdlWindow> window_;
  // The device's opening, known once the window is open; the sound stand-in asks it from the
  // first frame on.
  std::shared_ptr<std::shared_ptr<SdlMixerOpening>> audio_;
  bool liveInput_ = true;
};

}  // namespace platform
