// The page's presses stamped with their DOM event's time.
#include "platform/app/web/PressTimes.h"

#include <SDL.h>
#include <emscripten.h>

#include <cmath>

#include "platform/input/Input.h"

namespace platform {

namespace {

// A listener that sees every press first (capture on the window) keeps the event being
// dispatched; SDL's own listeners run inside that dispatch and push their events synchronously.
EM_JS(void, strikebar_watch_presses, (), {
  ['touchstart', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, function (e) { Module.strikebarPressEvent = e; }, { capture: true, passive: true });
  });
});

// How long ago (ms) the DOM event behind the SDL event being pushed happened; -1 when unsure:
// no event in dispatch, another kind of event, or a timeStamp on some other clock.
EM_JS(double, strikebar_press_age, (int touch, int mouse, int key), {
  var e = Module.strikebarPressEvent;
  if (!e || e.eventPhase === 0) return -1;
  var fits = (touch && e.type === 'touchstart') || (mouse && (e.type === 'mousedown' || e.type === 'touchstart')) ||
             (key && e.type === 'keydown');
  if (!fits) return -1;
  var now = performance.now(), age = now - e.timeStamp;
  if (!(age >= 0 && age < 1000)) return -1;
  // The finger's own event is logged, not the mouse button SDL makes of it as well.
  if (Array.isArray(Module.strikebarPressLog) && !(mouse && e.type === 'touchstart'))
    Module.strikebarPressLog.push({ dom: e.timeStamp, handed: now });
  return age;
});

int StampWithDomTime(void*, SDL_Event* event) {
  Uint32 type = event->type;
  if (type != SDL_FINGERDOWN && type != SDL_MOUSEBUTTONDOWN && type != SDL_KEYDOWN) return 1;
  if (type == SDL_KEYDOWN && event->key.repeat) return 1;
  double age = strikebar_press_age(type == SDL_FINGERDOWN, type == SDL_MOUSEBUTTONDOWN, type == SDL_KEYDOWN);
  // SDL stamped it a moment ago with SDL_GetTicks(): the same clock as performance.now().
  if (age > 0) event->common.timestamp -= static_cast<Uint32>(std::lround(age));
  return 1;
}

}  // namespace

void KeepPressTimes() {
  strikebar_watch_presses();
  SDL_SetEventFilter(StampWithDomTime, nullptr);
}

void LogJudgedPress(double frameStart) {
  if (!Input::PointerDown()) return;
  double judged = frameStart + 1000.0 * Input::PointerDownOffset();
  EM_ASM({ if (Array.isArray(Module.strikebarPressLog)) Module.strikebarPressLog.push({ judged: $0, frameStart: $1 }); },
         judged, frameStart);
}

}  // namespace platform
