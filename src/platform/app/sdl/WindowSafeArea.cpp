// A desktop window has no notch: SDL 2 reports no safe area.
#include "platform/app/sdl/WindowSafeArea.h"

namespace platform {

Input::SafeInsets WindowSafeInsets(SDL_Window*, int, int) { return {}; }

}  // namespace platform
