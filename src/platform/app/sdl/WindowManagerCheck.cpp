// The EWMH check: the root window's _NET_SUPPORTING_WM_CHECK names a child window that carries
// the same property, for as long as the window manager runs.
#include "platform/app/sdl/WindowManagerCheck.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

// The window named by `property` on `on`, or None.
Window WindowProperty(Display* display, Window on, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = None;
  if (XGetWindowProperty(display, on, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    found = *reinterpret_cast<Window*>(data);
  if (data) XFree(data);
  return found;
}

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Window child = WindowProperty(display, DefaultRootWindow(display), check);
  if (child == None) return false;
  // A window manager that died leaves a stale id: asking about it must not end the program.
  XSync(display, False);
  XErrorHandler previous = XSetErrorHandler(&IgnoreXError);
  bool alive = WindowProperty(display, child, check) == child;
  XSync(display, False);
  XSetErrorHandler(previous);
  return alive;
}

}  // namespace platform
