// The page's safe area: a hidden probe padded by env(safe-area-inset-*) (the page asks for
// viewport-fit=cover, so the canvas reaches under a notch), its CSS pixels scaled to the canvas's
// drawable pixels.
#include <emscripten.h>

#include "platform/app/sdl/WindowSafeArea.h"

namespace platform {
namespace {

EM_JS(double, strikebar_safe_inset, (int side), {
  var probe = document.getElementById('strikebar-safe-probe');
  if (!probe) {
    probe = document.createElement('div');
    probe.id = 'strikebar-safe-probe';
    probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
  }
  var style = getComputedStyle(probe);
  var v = parseFloat([style.paddingLeft, style.paddingBottom, style.paddingRight, style.paddingTop][side]);
  return isFinite(v) && v > 0 ? v : 0;
});

}  // namespace

Input::SafeInsets WindowSafeInsets(SDL_Window*, int drawableWidth, int windowWidth) {
  // Drawable pixels per CSS pixel: the window's size is the canvas's CSS size.
  double k = windowWidth > 0 ? static_cast<double>(drawableWidth) / windowWidth : 1;
  auto side = [k](int i) { return static_cast<float>(strikebar_safe_inset(i) * k); };
  return {side(0), side(1), side(2), side(3)};
}

}  // namespace platform
