// The timing bar's marker.
#include "attack/MovingPart.h"

#include <algorithm>

#include "attack/StatusBar.h"
#include "attack/TimingOffset.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"

namespace game {

namespace {

using platform::Input;

const char* const TARGET_TAG = "TargetPart";

// A tap counts while the bar waits for one. Only taps no widget took reach it: a click on
// Resume is the button's, not a tap on the bar.
bool TapCounts() {
  StatusBar* bar = StatusBar::instance.Get();
  return bar && bar->canTap && StatusBar::WorldTapForTheBar();
}

// The marker stops where it stood when the finger landed, `realOffset` seconds after the frame's
// start: on the same straight path the frame's step takes, or, for a tap that came before the
// frame's start, back along its own last steps (they are known, it drew them).
void StopAndReport(MovingPart& marker, float realOffset) {
  platform::Transform& t = marker.GetTransform();
  platform::Vec3 p = t.LocalPosition();
  float into = platform::Time::ScaledIntoFrame(realOffset);
  if (into > 0 && marker.moveSpeed != 0) t.SetLocalPosition({p.x + marker.moveSpeed * into, p.y, 0});
  if (realOffset < 0) t.SetLocalPosition({marker.XBefore(realOffset), p.y, 0});
  marker.lastSpeed = marker.moveSpeed;
  marker.moveSpeed = 0;
  // The player's timing offset moves only the judgement: the bar judges where the marker stood
  // that much earlier on the same straight path, and the marker is shown where the finger landed.
  float earlier = marker.lastSpeed * TimingOffset::Seconds() * platform::Time::Scale();
  platform::Vec3 shown = t.LocalPosition();
  if (earlier != 0) t.SetLocalPosition({shown.x - earlier, shown.y, shown.z});
  if (StatusBar* bar = StatusBar::instance.Get()) bar->OnTapEvent();
  else platform::Log::Warning("MovingPart on " + marker.GetObject().Path() + ": no timing bar to judge the tap");
  if (earlier != 0) t.SetLocalPosition(shown);
}

}  // namespace

void MovingPart::Describe(platform::ClassInfo<MovingPart>& c) {
  c.Field("moveSpeed", &MovingPart::moveSpeed);
  c.Field("correct", &MovingPart::correct);
  c.Field("lastSpeed", &MovingPart::lastSpeed);
  c.Field("leftX", &MovingPart::leftX);
  c.Field("rightX", &MovingPart::rightX);
  c.Field("changeDirectionDelay", &MovingPart::changeDirectionDelay);

  c.Operation("SetSpeed", &MovingPart::SetSpeed);
  c.Operation("Stop", &MovingPart::Stop);
  c.Operation("ChangeDirection", &MovingPart::ChangeDirection);
  c.Routine("ChangeDirectionThread", &MovingPart::ChangeDirectionThread);
}

void MovingPart::SetSpeed(float speed) { moveSpeed = speed; }

void MovingPart::Stop() {
  lastSpeed = moveSpeed;
  moveSpeed = 0;
}

void MovingPart::ChangeDirection() { moveSpeed = -moveSpeed; }

platform::Routine MovingPart::ChangeDirectionThread() {
  float remembered = moveSpeed;
  moveSpeed = 0;
  co_await platform::WaitSeconds(changeDirectionDelay);
  moveSpeed = -remembered;
}

void MovingPart::OnFrame() {
  // The desktop test key reports a tap whatever the bar or the match say.
  if (Input::DevKeyDown(platform::Key::W)) {
    StopAndReport(*this, Input::KeyDownOffset(platform::Key::W));
    return;
  }
  if (TapCounts()) {
    StopAndReport(*this, Input::PointerDownOffset());
    return;
  }
  platform::Transform& t = GetTransform();
  platform::Vec3 p = t.LocalPosition();
  float x = p.x + moveSpeed * platform::Time::Delta();
  t.SetLocalPosition({x, p.y, 0});
  std::copy_backward(moves_.begin(), moves_.end() - 1, moves_.end());
  moves_[0] = {p.x, x, platform::Time::RealDelta(), platform::Time::Frame()};
  // Not clamped: the marker may overshoot a turning point by one frame's travel.
  if ((x > rightX && moveSpeed > 0) || (x < leftX && moveSpeed < 0)) moveSpeed = -moveSpeed;
}

float MovingPart::XBefore(float realOffset) const {
  float x = GetTransform().LocalPosition().x;
  float back = -realOffset;  // real seconds still to go back
  uint64_t frame = platform::Time::Frame();
  // Newest step first, while each is the frame just before and ends where the marker then stood.
  for (const Move& m : moves_) {
    if (!(back > 0) || m.frame + 1 != frame || m.to != x || !(m.realStep > 0)) break;
    if (back < m.realStep) return m.to - (m.to - m.from) * (back / m.realStep);
    back -= m.realStep;
    x = m.from;
    frame = m.frame;
  }
  return x;
}

void MovingPart::OnTriggerEnter(platform::Collider2D& other) {
  if (other.Object().tag == TARGET_TAG) correct = true;
}

void MovingPart::OnTriggerLeave(platform::Collider2D& other) {
  if (other.Object().tag == TARGET_TAG) correct = false;
}

}  // namespace game
