// The program's frame loop: events, the recorded run's events and step when replaying, the frame,
// a screenshot when asked, and the recorder's end of frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class FrameDriver;
class InputRecorder;
class ReplayPlayer;
class World;

struct FrameLoopOptions {
  int64_t frames = -1;  // stop after this many frames; -1 runs until quit
  std::string screenshot;
  int64_t atFrame = -1;
  InputRecorder* recorder = nullptr;
  ReplayPlayer* player = nullptr;
  std::function<void()> afterFrame;  // e.g. ending the run on a fault found in the frame
  bool* screenshotFailed = nullptr;  // set when the screenshot asked for was not written
};

// Runs one frame; false (running none) once the application quits or the frame count is reached.
bool RunOneFrame(World& world, FrameDriver& driver, const FrameLoopOptions& options);
// Runs frames until the application quits or the frame count is reached.
void RunFrames(World& world, FrameDriver& driver, const FrameLoopOptions& options);

}  // namespace platform
