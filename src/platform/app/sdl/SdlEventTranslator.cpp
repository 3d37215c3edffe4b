// Mapping of SDL's mouse, touch, keyboard, controller and window events.
#include "platform/app/sdl/SdlEventTranslator.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/services/Application.h"

namespace platform {

// Sorts SDL events into calls on the input, the world or Application, and into a Requests value
// the caller has to act on. Positions are scaled by the sizes set here, so they must be set again
// after a resize; a size of zero or less becomes 1, which keeps the later division from dividing
// by zero. Presses also carry a time measured from the last SetFrameStart. Finger ids are kept
// from one call to the next, so events must be passed in the order they arrived.
void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  drawableWidth_ = drawableWidth > 0 ? drawableWidth : 1;
  drawableHeight_ = drawableHeight > 0 ? drawableHeight : 1;
}

// The half moves a whole-numbered mouse position to the middle of its pixel before scaling. In a
// 1280x720 window with a 2560x1440 drawable, (10, 0) becomes (21, 1439).
Vec2 SdlEventTranslator::WindowToPixels(float x, float y) const {
  float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  return {(x + 0.5f) * sx, static_cast<float>(drawableHeight_) - (y + 0.5f) * sy};
}

// A touch is already a fraction of the window, so no half pixel is added: y 0.25 on a drawable 720
// high gives 540.
Vec2 SdlEventTranslator::TouchToPixels(float x, float y) const {
  return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

// Keycodes follow the keyboard layout, so A is the key that types an a, wherever it sits. Callers
// pass the result on unchecked, so the input also receives Key::COUNT.
Key SdlEventTranslator::KeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_r: return Key::R;
    case SDLK_w: return Key::W;
    case SDLK_F11: return Key::F11;
    default: return Key::COUNT;
  }
}

// Start gives the same Key::Back as Escape does.
Key SdlEventTranslator::ButtonFor(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Key::GamepadA;
    case SDL_CONTROLLER_BUTTON_B: return Key::GamepadB;
    case SDL_CONTROLLER_BUTTON_X: return Key::GamepadX;
    case SDL_CONTROLLER_BUTTON_Y: return Key::GamepadY;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::DpadRight;
    case SDL_CONTROLLER_BUTTON_START: return Key::Back;
    default: return Key::COUNT;
  }
}

float SdlEventTranslator::OffsetOf(uint32_t timestamp) const {
  // Zero doubles as the mark for no frame started yet.
  if (frameStart_ == 0) return 0;
  // The unsigned difference read as signed: right across the clock's wrap, and negative for a
  // stamp before the start (the input bounds how far back it may go).
  auto after = static_cast<int32_t>(timestamp - frameStart_);
  // With a start of 1000, a stamp of 990 gives -0.01 s. With a start of 4294967290, a stamp of 5
  // taken after the wrap gives 0.011 s.
  return static_cast<float>(after) / 1000.0f;
}

SdlEventTranslator::Requests SdlEventTranslator::Translate(const SDL_Event& event, Input& input, World& world) {
  Requests requests;
  switch (event.type) {
    case SDL_QUIT:
      input.WindowClosed();
      Application::Quit();
      break;
    // A phone may stop the app from here on without closing it: keep the progress now.
    case SDL_APP_WILLENTERBACKGROUND:
      world.ApplicationBackground();
      break;
    case SDL_WINDOWEVENT:
      TranslateWindow(event.window, input, requests);
      break;
    case SDL_KEYDOWN:
      TranslateKey(event.key, input, requests);
      break;
    case SDL_KEYUP:
      if (!event.key.repeat) input.KeyReleased(KeyFor(event.key.keysym.sym));
      break;
    // Touch also arrives as synthetic mouse events; the finger events are the ones we use.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.PointerPressed(WindowToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                             OffsetOf(event.button.timestamp));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        input.PointerReleased(WindowToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        input.PointerMoved(WindowToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN: case SDL_FINGERUP: case SDL_FINGERMOTION:
      TranslateFinger(event, input);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      input.KeyPressed(ButtonFor(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                       OffsetOf(event.cbutton.timestamp));
      break;
    case SDL_CONTROLLERBUTTONUP:
      input.KeyReleased(ButtonFor(static_cast<SDL_GameControllerButton>(event.cbutton.button)));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      requests.controllerAdded = event.cdevice.which;
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // SDL reuses the field: here it is an instance id, on arrival a device index, so the two
      // numbers cannot be matched with each other.
      requests.controllerRemoved = event.cdevice.which;
      break;
    default:
      break;
  }
  return requests;
}

void SdlEventTranslator::TranslateKey(const SDL_KeyboardEvent& key, Input& input, Requests& requests) {
  // Auto-repeat is dropped first, so a held key is one press and a held F11 or Alt+Enter does not
  // keep flipping fullscreen.
  if (key.repeat) return;
  SDL_Keycode code = key.keysym.sym;
  bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  // Alt+Enter stops here, so the game sees no Enter press from it; F11 below both asks for the
  // switch and reaches the input.
  if (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) {
    requests.toggleFullscreen = true;
    return;
  }
  if (code == SDLK_F11) requests.toggleFullscreen = true;
  input.KeyPressed(KeyFor(code), OffsetOf(key.timestamp));
}

void SdlEventTranslator::TranslateFinger(const SDL_Event& event, Input& input) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  Vec2 at = TouchToPixels(f.x, f.y);
  // Each finger is its own tap, so two thumbs alternating in a row count every press; the
  // latest finger down is the one whose moves the pointer follows.
  auto it = std::find(fingers_.begin(), fingers_.end(), f.fingerId);
  if (event.type == SDL_FINGERDOWN) {
    // An id already listed is not added twice, so one finger-up is enough to remove it.
    if (it == fingers_.end()) fingers_.push_back(f.fingerId);
    input.PointerPressed(at, OffsetOf(f.timestamp));
    return;
  }
  if (it == fingers_.end()) return;  // a finger that went down before we were listening
  if (event.type == SDL_FINGERMOTION) {
    // With fingers 1 and 2 down in that order, moves of 1 are ignored; once 2 lifts, 1 is last
    // again and the pointer follows it.
    if (f.fingerId == fingers_.back()) input.PointerMoved(at);
  } else {
    // Erasing keeps the order of the remaining fingers, which the back() test above depends on.
    fingers_.erase(it);
    input.PointerReleased(at);
  }
}

void SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& window, Input& input, Requests& requests) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: input.FocusChanged(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: input.FocusChanged(false); break;
    // The event carries no drawable size, so only a flag goes back. A change of display counts
    // too, since pixel density can differ while the window size stays the same.
    case SDL_WINDOWEVENT_SIZE_CHANGED: case SDL_WINDOWEVENT_DISPLAY_CHANGED: requests.sizeChanged = true; break;
    // SDL follows the close of the last window with SDL_QUIT, so both calls can run twice for one
    // closing.
    case SDL_WINDOWEVENT_CLOSE:
      input.WindowClosed();
      Application::Quit();
      break;
    default: break;
  }
}

}  // namespace platform
