// The browser's side of two desktop services: there is no ALSA to quiet, and the page is the
// window manager (fullscreen is the browser's own).
#include "platform/app/sdl/WindowManagerCheck.h"
#include "platform/audio/sdl/QuietAlsa.h"

namespace platform {

void RouteAlsaMessagesToLog() {}

bool HasWindowManager(SDL_Window*) { return true; }

}  // namespace platform
