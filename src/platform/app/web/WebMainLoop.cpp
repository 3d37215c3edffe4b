// The browser's frame loop: each animation frame of the page runs one frame of the game.
#include <emscripten.h>

#include <cstdio>
#include <utility>

#include "platform/app/MainLoop.h"
#include "platform/app/web/PressTimes.h"
#include "platform/core/ContentError.h"
#include "platform/core/World.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"

namespace platform {

namespace {

struct Loop {
  std::function<bool()> frame;
  std::function<void()> finish;
  double began = 0;  // when the last frame began (performance.now() ms): the next one's start
};

Loop& Current() {
  static Loop loop;
  return loop;
}

void Stop() {
  emscripten_cancel_main_loop();
  Loop& loop = Current();
  if (loop.finish) loop.finish();
  loop = {};
  // The run's files are complete now: the page may hand them on (a recording to the console).
  EM_ASM({ if (Module.strikebarRunEnded) Module.strikebarRunEnded(); });
}

// The page shows which scene runs, for whoever drives it from outside (make test-web): a console
// line at each change and Module.strikebarScene.
void ReportScene() {
  static int shown = -1;
  int scene = SceneManager::ActiveSceneIndex();
  if (scene == shown) return;
  shown = scene;
  EM_ASM({ Module.strikebarScene = $0; console.log("strikebar: scene " + $0); }, scene);
}

void OneFrame() {
  Loop& loop = Current();
  if (!loop.frame) return;
  ReportScene();
  // Frames begun, as Module.strikebarFrames: a tool can act at the frame where a desktop run
  // with the same flags is known to stand (make test-web closes the tab there).
  static int begun = 0;
  EM_ASM({ Module.strikebarFrames = $0; }, ++begun);
  double frameStart = loop.began;
  loop.began = emscripten_get_now();
  // Nothing up the stack catches here any more: a frame's bad data file ends the run with
  // the desktop's message instead of an uncaught exception in the page.
  try {
    bool more = loop.frame();
    LogJudgedPress(frameStart);
    if (more) return;
  } catch (const ContentError& e) {
    std::fprintf(stderr, "strikebar: bad game data: %s\n", e.what());
    Log::Write(LogLevel::Info, std::string("bad game data: ") + e.what());
    Stop();
    // The player sees why, on the page: a phone has no console to open.
    EM_ASM({ if (Module.strikebarStop) Module.strikebarStop("bad game data: " + UTF8ToString($0)); }, e.what());
    return;
  }
  Stop();
}

}  // namespace

void RunMainLoop(std::function<bool()> frame, std::function<void()> finish) {
  Current() = {std::move(frame), std::move(finish)};
  KeepPressTimes();
  // 0 frames per second: follow the browser's animation frames (the display's rate, and none
  // while the page is hidden). Simulating an infinite loop keeps the caller's stack as it is.
  emscripten_set_main_loop(OneFrame, 0, 1);
}

}  // namespace platform

// The page is hidden or being closed (the page's script calls this): a phone may never show it
// again, so the game keeps its progress now, as a desktop window does on closing.
extern "C" EMSCRIPTEN_KEEPALIVE void strikebar_app_background() {
  if (!platform::Current().frame) return;  // not started, or already ended
  platform::World* world = platform::World::CurrentOrNull();
  if (!world) return;
  try {
    world->ApplicationBackground();
  } catch (const platform::ContentError& e) {
    std::fprintf(stderr, "strikebar: bad game data: %s\n", e.what());
  }
}
