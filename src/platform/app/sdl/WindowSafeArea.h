// The window's safe area as insets in drawable pixels: what a notch, rounded corners or a home
// indicator cover. The browser build reads the page's env(safe-area-inset-*); SDL 2 tells a
// desktop window of none.
#pragma once

#include "platform/input/Input.h"

struct SDL_Window;

namespace platform {

Input::SafeInsets WindowSafeInsets(SDL_Window* window, int drawableWidth, int windowWidth);

}  // namespace platform
