// Who supplies each frame's real step and events, and who draws it: a fixed-step headless
// driver, or a window (added by the desktop backend).
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class World;
struct AppOptions;

class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  virtual void Attach(World&) {}
  // Pumps events into input; false when the user closed the program.
  virtual bool BeginFrame(World&) { return true; }
  // Runs one frame; `drawForScreenshot` asks a headless driver to draw this one.
  virtual void Step(World& world, bool drawForScreenshot) = 0;
  virtual bool Screenshot(World& world, const std::string& path) = 0;

  // A replay runs each frame at its recorded real step instead of the driver's own, and a
  // window then takes no live input but its close.
  void UseStep(std::optional<float> step) { step_ = step; }
  virtual void SetLiveInput(bool) {}

 protected:
  float StepOr(float own) const { return step_ ? *step_ : own; }

 private:
  std::optional<float> step_;
};

// The driver for these options, or nullptr after printing why none can run
// (for instance no display without --headless).
std::unique_ptr<FrameDriver> MakeFrameDriver(const AppOptions& options);

}  // namespace platform
