// Players advance from a snapshot: those spawned by an event start moving next frame.
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/AnimationPlayer.h"

namespace platform {

void AnimationSystem::Add(AnimationPlayer& player) { players_.emplace_back(&player); }

void AnimationSystem::Remove(AnimationPlayer& player) {
  players_.erase(std::remove_if(players_.begin(), players_.end(),
                                [&player](const Ref<AnimationPlayer>& r) { return !r || r.Get() == &player; }),
                 players_.end());
}

void AnimationSystem::Animate(World&, float scaledDelta) {
  std::vector<Ref<AnimationPlayer>> snapshot = players_;
  for (auto& r : snapshot)
    if (AnimationPlayer* p = r.Get(); p && p->IsActiveAndEnabled()) p->Advance(scaledDelta);
}

}  // namespace platform
