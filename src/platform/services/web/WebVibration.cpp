// The browser's vibration (a phone's; a desktop browser has none and says nothing). The browser
// allows it only after the player's first tap, which every buzz of the game follows.
#include <emscripten.h>

#include "platform/services/Vibration.h"

namespace {
const bool INSTALLED = (platform::Vibration::SetBackend([](int milliseconds) {
                          EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
                        }),
                        true);
}  // namespace
