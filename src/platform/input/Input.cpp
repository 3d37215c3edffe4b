// Latching of injected input at the start of each frame.
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

const char* KeyName(Key key) {
  static const char* names[] = {"Back", "Enter", "Space", "Up", "Down", "Left", "Right", "A", "D", "R", "W",
                                "F11", "GamepadA", "GamepadB", "GamepadX", "GamepadY",
                                "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
  size_t i = static_cast<size_t>(key);
  return i < static_cast<size_t>(Key::COUNT) ? names[i] : "?";
}

Input::Input() = default;

Input* Input::Current() {
  World* w = World::CurrentOrNull();
  return w ? w->GetSystem<Input>() : nullptr;
}

bool Input::PointerDown() { Input* i = Current(); return i && !i->captured_ && i->down_; }
bool Input::WorldPointerDown() { Input* i = Current(); return i && !i->captured_ && i->down_ && !i->claimed_; }
bool Input::PointerUp() { Input* i = Current(); return i && !i->captured_ && i->up_; }
bool Input::PointerHeld() { Input* i = Current(); return i && !i->captured_ && i->held_; }
Vec2 Input::PointerPosition() { Input* i = Current(); return i ? i->position_ : Vec2{}; }
int Input::ScreenWidth() { Input* i = Current(); return i ? i->width_ : 1280; }
int Input::ScreenHeight() { Input* i = Current(); return i ? i->height_ : 720; }

bool Input::KeyDown(Key key) {
  Input* i = Current();
  return i && !i->captured_ && i->keys_[static_cast<size_t>(key)];
}

bool Input::DevKeyDown(Key key) {
  Input* i = Current();
  return i && i->devKeys_ && KeyDown(key);
}

void Input::PointerPressed(Vec2 pixels) {
  queuedDown_ = true;
  queuedPosition_ = pixels;
}
void Input::PointerReleased(Vec2 pixels) {
  queuedUp_ = true;
  queuedPosition_ = pixels;
}
void Input::PointerMoved(Vec2 pixels) { queuedPosition_ = pixels; }
void Input::KeyPressed(Key key) {
  if (key != Key::COUNT) queuedKeys_[static_cast<size_t>(key)] = true;
}
void Input::SetScreenSize(int width, int height) {
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
}

bool KeyFromName(const std::string& name, Key& out) {
  for (size_t i = 0; i < static_cast<size_t>(Key::COUNT); ++i)
    if (name == KeyName(static_cast<Key>(i))) {
      out = static_cast<Key>(i);
      return true;
    }
  return false;
}

void Input::RemoveTapBindings(const void* owner) {
  tapBindings_.erase(std::remove_if(tapBindings_.begin(), tapBindings_.end(),
                                    [owner](const TapBinding& b) { return b.owner == owner; }),
                     tapBindings_.end());
}

void Input::BeginFrame(World&) {
  down_ = queuedDown_;
  up_ = queuedUp_;
  if (down_) held_ = true;
  if (up_) held_ = false;
  position_ = queuedPosition_;
  keys_ = queuedKeys_;
  claimed_ = fromKey_ = false;
  if (!down_)
    for (const TapBinding& b : tapBindings_)
      if (keys_[static_cast<size_t>(b.key)]) {
        down_ = up_ = fromKey_ = true;
        position_ = {b.screenFraction.x * width_, b.screenFraction.y * height_};
        break;
      }
  queuedDown_ = queuedUp_ = false;
  queuedKeys_.fill(false);
}

}  // namespace platform
