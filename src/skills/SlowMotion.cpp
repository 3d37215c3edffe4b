// The slowed game of a finishing move and its end.
#include "skills/SlowMotion.h"

#include <algorithm>

#include "common/MatchHooks.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace game {

namespace {
// One shared reference decides which slow counts: Begin points it at the owner's component, and
// End or Cut clears it. Apply then derives the global time scale from it, so the reference has to
// change before Apply runs.
platform::Ref<SlowMotion> holder;  // the slow that runs now, if any
}  // namespace

void SlowMotion::Describe(platform::ClassInfo<SlowMotion>&) {}

void SlowMotion::Begin(platform::SceneObject& owner, float scale) {
  SlowMotion* slow = owner.GetComponent<SlowMotion>();
  if (!slow) slow = owner.AddComponent<SlowMotion>();
  auto* player = owner.GetComponent<platform::AnimationPlayer>();
  slow->state_ = player ? player->CurrentState() : std::string();
  // A scale of 1.5 becomes 1 and -0.2 becomes 0, so a slow never speeds the game up.
  slow->scale_ = std::clamp(scale, 0.0f, 1.0f);
  holder = slow;
  Apply();
}

bool SlowMotion::End(platform::SceneObject& owner) {
  SlowMotion* slow = holder.Get();
  if (!slow || &slow->Object() != &owner) return false;
  holder.Reset();
  Apply();
  return true;
}

float SlowMotion::PlayingScale() {
  SlowMotion* slow = holder.Get();
  return slow ? slow->scale_ : 1.0f;
}

bool SlowMotion::Active() { return static_cast<bool>(holder); }

void SlowMotion::OnFrame() {
  // Without an animation player the state is empty, and only End, a newer slow or disabling ends
  // this one.
  if (holder.Get() != this || state_.empty()) return;
  auto* player = GetComponent<platform::AnimationPlayer>();
  if (player && player->CurrentState() == state_) return;
  platform::Log::Info("the slowed move of " + Object().Path() + " was cut short; the game runs at full speed again");
  Cut();
}

void SlowMotion::OnDisable() {
  // A slow already replaced by a newer one must not end it.
  if (holder.Get() == this) Cut();
}

void SlowMotion::Cut() {
  holder.Reset();
  Apply();
}

void SlowMotion::Apply() {
  MatchHooks* match = MatchHooks::Live();
  if (match && match->MatchState() != GameState::Playing) return;
  platform::Time::SetScale(PlayingScale());
}

}  // namespace game
