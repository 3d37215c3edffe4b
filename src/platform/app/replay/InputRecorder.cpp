// Recording of a run's inputs.
#include "platform/app/replay/InputRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace platform {

InputRecorder::InputRecorder(std::ostream& out, const ReplayHeader& header, std::string name)
    : out_(out), lastStep_(header.step), name_(std::move(name)) {
  Write(HeaderToJson(header));
  Flush();
}

InputRecorder::~InputRecorder() {
  if (input_) input_->SetObserver(nullptr);
}

void InputRecorder::Attach(World& world, Input& input) {
  world_ = &world;
  input_ = &input;
  input.SetObserver([this](const InputEvent& e) {
    pending_.push_back({static_cast<int64_t>(world_->GetTime().frame) + 1, e});
  });
}

void InputRecorder::EndFrame(const World& world) {
  int64_t frame = static_cast<int64_t>(world.GetTime().frame);
  // Events for the next frame (the built-in player taps during this one) wait for their turn.
  // Lines go out in frame order: an answer asked for between frames can precede this frame's input.
  size_t written = 0, answered = 0;
  while (true) {
    bool event = written < pending_.size() && pending_[written].frame <= frame;
    bool answer = answered < http_.size();
    if (!event && !answer) break;
    if (answer && (!event || http_[answered].frame <= pending_[written].frame)) Write(HttpToJson(http_[answered++]));
    else Write(EventToJson(pending_[written++]));
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(written));
  http_.clear();
  float step = world.GetTime().realDelta;
  if (step != lastStep_) {
    Write(StepToJson({frame, step}));
    lastStep_ = step;
  }
  Flush();
}

void InputRecorder::RecordHttp(HttpAnswer answer) {
  answer.frame = world_ ? std::max<int64_t>(1, static_cast<int64_t>(world_->GetTime().frame)) : 1;
  http_.push_back(std::move(answer));
}

void InputRecorder::Finish(const World& world) {
  if (finished_) return;
  finished_ = true;
  // Whatever is still pending arrived for a frame that never ran (the built-in player's tap in
  // the last frame): no part of the run saw it. A window close is always followed by a frame.
  pending_.clear();
  for (const HttpAnswer& a : http_) Write(HttpToJson(a));  // asked for after the last frame
  http_.clear();
  Write(EndToJson(static_cast<int64_t>(world.GetTime().frame)));
  Flush();
  if (input_) input_->SetObserver(nullptr);
  input_ = nullptr;
}

void InputRecorder::Write(const nlohmann::ordered_json& line) {
  if (!failed_) out_ << line.dump() << '\n';
}

void InputRecorder::Flush() {
  if (failed_) return;
  errno = 0;
  out_.flush();
  if (out_.good()) return;
  failed_ = true;
  std::string reason = errno != 0 ? std::strerror(errno) : "write failed";
  std::string line = "--record: cannot write " + name_ + ": " + reason + "; the rest of this run is not recorded";
  Log::Error(line);  // errors reach stderr too
}

}  // namespace platform
