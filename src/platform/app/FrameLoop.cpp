// Frames until quit.
#include "platform/app/FrameLoop.h"

#include "platform/app/FrameDriver.h"
#include "platform/app/replay/InputRecorder.h"
#include "platform/app/replay/ReplayPlayer.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/services/Application.h"

namespace platform {

bool RunOneFrame(World& world, FrameDriver& driver, const FrameLoopOptions& o) {
  auto frame = [&world] { return static_cast<int64_t>(world.GetTime().frame); };
  // Tested before the frame: with a limit of 600, the counter values 0 to 599 each run a frame,
  // and a limit of 0 runs none.
  if (Application::QuitRequested() || (o.frames >= 0 && frame() >= o.frames)) return false;
  // Quitting here doesn't skip the frame: it is still stepped and recorded.
  if (!driver.BeginFrame(world)) Application::Quit();
  Input* input = world.GetSystem<Input>();
  if (o.player && input) {
    // The recorded step must be set before driver.Step, which reads it.
    driver.UseStep(o.player->BeforeFrame(world, *input));
    if (o.player->CloseRequested()) Application::Quit();
  }
  // The counter holds frames already done, so atFrame 1 matches while it is 0.
  bool shot = !o.screenshot.empty() && frame() + 1 == o.atFrame;
  driver.Step(world, shot);
  if (shot && !driver.Screenshot(world, o.screenshot) && o.screenshotFailed) *o.screenshotFailed = true;
  if (o.recorder) o.recorder->EndFrame(world);
  if (o.afterFrame) o.afterFrame();
  return true;
}

void RunFrames(World& world, FrameDriver& driver, const FrameLoopOptions& o) {
  while (RunOneFrame(world, driver, o)) {
  }
}

}  // namespace platform
