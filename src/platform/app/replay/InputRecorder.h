// --record: writes the run's inputs as they reach the input system, a line per event, with the
// frame that latches each one, the real frame step whenever it changes, and each answer the
// network gave (see RecordingHttpClient). Each frame's lines
// are flushed at its end, so a run that crashes still leaves the frames before it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/app/replay/ReplayFormat.h"

namespace platform {

class Input;
class World;

class InputRecorder {
 public:
  // Writes the header at once; `out` stays owned by the caller; `name` is for the error line.
  InputRecorder(std::ostream& out, const ReplayHeader& header, std::string name = "the recording");
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Observes this input from now on; an event arriving while frame N runs, or after it, is
  // latched by frame N + 1.
  void Attach(World& world, Input& input);
  // After each frame: its events, then its real step when that differs from the last one.
  void EndFrame(const World& world);
  // An answer the network gave during the current frame (frame 1 before the first frame).
  void RecordHttp(HttpAnswer answer);
  // At exit: the end line, with the last frame that ran.
  void Finish(const World& world);
  bool Good() const { return out_.good(); }
  // A write or flush failed (a full disk, /dev/full): reported once, and nothing more is written,
  // so the run goes on and its progress is kept, but the run does not count as recorded.
  bool Failed() const { return failed_; }

 private:
  void Write(const nlohmann::ordered_json& line);
  void Flush();

  std::ostream& out_;
  World* world_ = nullptr;
  Input* input_ = nullptr;
  std::vector<ReplayEvent> pending_;
  std::vector<HttpAnswer> http_;
  float lastStep_;
  bool finished_ = false;
  bool failed_ = false;
  std::string name_;
};

}  // namespace platform
