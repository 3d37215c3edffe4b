// The animation phase of the frame: advances every active, enabled player by the scaled step,
// in the order the players were created.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/System.h"

namespace platform {

class AnimationPlayer;

class AnimationSystem : public System {
 public:
  void Add(AnimationPlayer& player);
  void Remove(AnimationPlayer& player);
  size_t PlayerCount() const { return players_.size(); }
  void Animate(World& world, float scaledDelta) override;

 private:
  std::vector<Ref<AnimationPlayer>> players_;
};

}  // namespace platform
