// Awaitables: each records what its routine is waiting for; the world decides when it ends.
#include "platform/core/Routine.h"

#include "platform/core/World.h"

namespace platform {

// Suspending a routine only writes the wait kind, its deadline and the current frame number into
// the promise; nothing is queued here. Clock and frame come from World::Current(), so the world
// running the routine must be the current one at each co_await.
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  const TimeState& t = World::Current().GetTime();
  auto& p = h.promise();
  p.wait = WaitKind::Seconds;
  // A negative or NaN wait becomes 0, ending at the present time.
  p.until = t.now + (seconds > 0 ? seconds : 0);
  p.startFrame = t.frame;
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
  const TimeState& t = World::Current().GetTime();
  auto& p = h.promise();
  p.wait = WaitKind::RealSeconds;
  p.until = t.realNow + (seconds > 0 ? seconds : 0);
  p.startFrame = t.frame;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = WaitKind::NextFrame;
  p.startFrame = World::Current().GetTime().frame;
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = WaitKind::EndOfFrame;
  p.startFrame = World::Current().GetTime().frame;
  World::NoteEndOfFrameWait();
}

}  // namespace platform
