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
  // Before the first scene is built: what the world holds from its first object on (a
  // window's sound stand-in).
  virtual void Attach(World&) {}
  // Opens what the frames are shown in; false after printing why it cannot. It touches no
  // world, so the first scene may be built on another thread meanwhile.
  virtual bool Open() { return true; }
  // Whether Open takes long enough to build the first scene beside it.
  virtual bool OpensSlowly() const { return false; }
  // Once open and the first scene is built: the world's frames go to what Open made.
  virtual void Connect(World&) {}
  // Pumps events into input; false when the user closed the program.
  virtual bool BeginFrame(World&) { return true; }
  // Runs one frame; `drawForScreenshot` asks a headless driver to draw this one.
  virtual void Step(World& world, bool drawForScreenshot) = 0;
  virtual bool Screenshot(World& world, const std::string& path) = 0;

  // A replay runs each frame at its recorded real step instead of the driver's own, and a
  // window then takes no live input but its close.
  void UseStep(std::optional<float> step) { step_ = step; }
  virtual void SetLiveInput(bool) {}
  // The run is over, saved and flushed, and the process ends right after it: what the system
  // takes back anyway at exit (a window, its renderer, the display's connection) is left to it.
  virtual void LeaveToExit() {}

 protected:
  float StepOr(float own) const { return step_ ? *step_ : own; }

 private:
  std::optional<float> step_;
};

// The driver for these options, not yet open (Open says whether it can run: for instance no
// display without --headless).
std::unique_ptr<FrameDriver> MakeFrameDriver(const AppOptions& options);

}  // namespace platform
