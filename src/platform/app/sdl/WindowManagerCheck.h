// Whether the window's desktop has a window manager to carry out a fullscreen request. On X11
// without one (a bare X server, a kiosk, a test display) SDL's request goes unanswered while SDL
// believes it worked, so the window resizes itself instead.
#pragma once

#include <SDL2/SDL_video.h>

namespace platform {

// True on X11 when an EWMH window manager announces itself on the root window; true on every
// other video system (a Wayland compositor always manages its windows).
bool HasWindowManager(SDL_Window* window);

}  // namespace platform
