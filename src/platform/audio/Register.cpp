// Registers the runtime's audio component classes.
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"

namespace platform {
void RegisterAudioClasses() { Registry::Global().Register<AudioSource>("AudioSource"); }
}  // namespace platform
