// The browser's side of three desktop services: there is no ALSA to quiet, the page is the
// window manager (fullscreen is the browser's own), and its files do not outlast the page, so
// no atlas is kept.
#include "platform/app/AtlasCacheFile.h"
#include "platform/app/sdl/WindowManagerCheck.h"
#include "platform/audio/sdl/QuietAlsa.h"

namespace platform {

void RouteAlsaMessagesToLog() {}

bool HasWindowManager(SDL_Window*) { return true; }

std::string AtlasCacheFile() { return ""; }

}  // namespace platform
