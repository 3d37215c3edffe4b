// Links open in the user's browser through SDL, never through a shell.
#include <SDL.h>

#include "platform/app/UrlOpener.h"

namespace platform {

bool OpenUrlOutside(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace platform
