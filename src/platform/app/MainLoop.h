// Who repeats the frame: a plain loop on the desktop; in the browser, the page's animation
// frames, since a page that never returns to the browser freezes.
#pragma once

#include <functional>

namespace platform {

// Calls `frame` until it returns false, then `finish` once. In the browser this returns into
// the page without unwinding the caller, so the caller's locals stay alive for the frames.
void RunMainLoop(std::function<bool()> frame, std::function<void()> finish);

}  // namespace platform
