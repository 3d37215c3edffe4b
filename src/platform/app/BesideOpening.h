// The window's start is mostly SDL's video and the graphics driver loading, which need none of
// the game: the first scene is built on a worker meanwhile. `open` runs on the calling thread
// (the one that keeps the window), `build` on a worker, or after `open` where no thread can
// start. Both have ended when this returns. What `open` throws goes up as is (the build is
// waited for first); else an exception from `build` is thrown here, on the calling thread.
#pragma once

#include <functional>

namespace platform {

bool OpenBesideBuild(const std::function<bool()>& open, const std::function<void()>& build);

}  // namespace platform
