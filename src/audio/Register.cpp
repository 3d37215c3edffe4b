// Registers the audio classes.
#include "audio/SoundEffectHelper.h"
#include "audio/SoundManager.h"
#include "platform/core/Registry.h"

namespace game {
void RegisterAudio(platform::Registry& r) {
  r.Register<SoundManager>("SoundManager");
  r.Register<SoundEffectHelper>("SoundEffectHelper");
}
}  // namespace game
