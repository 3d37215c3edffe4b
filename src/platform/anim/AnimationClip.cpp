// State lookup of a loaded clip.
#include "platform/anim/AnimationClip.h"

namespace platform {

const AnimationState* AnimationClip::Find(const std::string& state) const {
  auto it = states_.find(state);
  return it == states_.end() ? nullptr : &it->second;
}

}  // namespace platform
