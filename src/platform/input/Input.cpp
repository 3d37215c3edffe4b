// Latching of injected input at the start of each frame.
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

// Gathers input events in queued fields as they arrive and moves them to per-frame fields in
// BeginFrame, so a press arriving mid-frame is not seen until the next one. The static readers go
// through the current world's Input and fall back to a default when there is none. Screen size
// changes at once, while focus changes wait and reach the world at the end of BeginFrame. Inject
// sends recorded events other than Close through the live entry points, so they are queued and
// reported alike.
const char* KeyName(Key key) {
  // Must keep the order of the Key enum, whose value is the index; KeyFromName searches the same
  // names, so scene files depend on them too.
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
// Position and screen size stay readable while captured_ is set; only presses and keys are hidden.
Vec2 Input::PointerPosition() { Input* i = Current(); return i ? i->position_ : Vec2{}; }
int Input::ScreenWidth() { Input* i = Current(); return i ? i->width_ : 1280; }
int Input::ScreenHeight() { Input* i = Current(); return i ? i->height_ : 720; }

bool Input::KeyDown(Key key) {
  Input* i = Current();
  return i && !i->captured_ && i->keys_[static_cast<size_t>(key)];
}

float Input::PointerDownOffset() {
  Input* i = Current();
  return i && !i->captured_ && i->down_ ? i->downOffset_ : 0.0f;
}

float Input::KeyDownOffset(Key key) {
  Input* i = Current();
  if (!i || i->captured_ || key == Key::COUNT || !i->keys_[static_cast<size_t>(key)]) return 0.0f;
  return i->keyOffsets_[static_cast<size_t>(key)];
}

bool Input::DevKeyDown(Key key) {
  Input* i = Current();
  return i && i->devKeys_ && KeyDown(key);
}

namespace {

InputEvent Event(InputEvent::Kind kind, Vec2 at = {}, int width = 0, int height = 0) {
  InputEvent e;
  e.kind = kind;
  e.at = at;
  e.width = width;
  e.height = height;
  return e;
}

InputEvent KeyEvent(InputEvent::Kind kind, Key key, float offset = 0) {
  InputEvent e = Event(kind);
  e.key = key;
  e.offset = offset;
  return e;
}

}  // namespace

// An input that happened before its frame's start (the page hands events over frames late) is
// kept as far back as the last few frames, where the game still knows how things moved; older
// ones count from there. NaN (a broken source) reads as the start.
float Input::CleanOffset(float offset) const {
  if (!(offset == offset)) return 0.0f;
  float back = 0;
  for (float s : lastSteps_) back += s;
  // With four last steps of 0.016 s, back is 0.064: an offset of -0.1 becomes -0.064 and -0.02
  // stays. Positive offsets pass unchanged.
  return offset < -back ? -back : offset;
}

void Input::PointerPressed(Vec2 pixels, float offset) {
  offset = CleanOffset(offset);
  // Presses within one frame merge into one with the smallest offset: 0.010 and then 0.004 leaves
  // 0.004.
  if (!queuedDown_ || offset < queuedDownOffset_) queuedDownOffset_ = offset;
  queuedDown_ = true;
  queuedPosition_ = pixels;
  InputEvent e = Event(InputEvent::Kind::PointerDown, pixels, width_, height_);
  e.offset = offset;
  Report(e);
}
void Input::PointerReleased(Vec2 pixels) {
  queuedUp_ = true;
  queuedPosition_ = pixels;
  Report(Event(InputEvent::Kind::PointerUp, pixels, width_, height_));
}
// Not reported: nothing reads the pointer between a press and its release.
void Input::PointerMoved(Vec2 pixels) { queuedPosition_ = pixels; }
void Input::KeyPressed(Key key, float offset) {
  if (key == Key::COUNT) return;
  offset = CleanOffset(offset);
  auto k = static_cast<size_t>(key);
  if (!queuedKeys_[k] || offset < queuedKeyOffsets_[k]) queuedKeyOffsets_[k] = offset;
  queuedKeys_[k] = true;
  Report(KeyEvent(InputEvent::Kind::KeyDown, key, offset));
}
void Input::KeyReleased(Key key) {
  if (key == Key::COUNT) return;
  Report(KeyEvent(InputEvent::Kind::KeyUp, key));
}
void Input::SetScreenSize(int width, int height) {
  width = width > 0 ? width : 1;
  height = height > 0 ? height : 1;
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Report(Event(InputEvent::Kind::Resize, {}, width, height));
}
void Input::FocusChanged(bool focused) {
  queuedFocus_.push_back(focused);
  InputEvent e = Event(InputEvent::Kind::Focus);
  e.focused = focused;
  Report(e);
}
void Input::WindowClosed() { Report(Event(InputEvent::Kind::Close)); }

void Input::Inject(const InputEvent& e) {
  // A press made on a screen of another size lands at the same place relative to the screen.
  Vec2 at = e.at;
  // A press at x 640 on a 1280 wide screen lands at 960 on a 1920 wide one. Events without a size
  // keep their position.
  if (e.width > 0 && e.height > 0 && (e.width != width_ || e.height != height_))
    at = {e.at.x * static_cast<float>(width_) / static_cast<float>(e.width),
          e.at.y * static_cast<float>(height_) / static_cast<float>(e.height)};
  switch (e.kind) {
    case InputEvent::Kind::PointerDown: PointerPressed(at, e.offset); break;
    case InputEvent::Kind::PointerUp: PointerReleased(at); break;
    case InputEvent::Kind::KeyDown: KeyPressed(e.key, e.offset); break;
    case InputEvent::Kind::KeyUp: KeyReleased(e.key); break;
    case InputEvent::Kind::Focus: FocusChanged(e.focused); break;
    case InputEvent::Kind::Resize: SetScreenSize(e.width, e.height); break;
    case InputEvent::Kind::Close: break;
  }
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

void Input::BeginFrame(World& world) {
  down_ = queuedDown_;
  up_ = queuedUp_;
  // Release is applied after press, so a tap that starts and ends within one frame sets down_ and
  // up_ but leaves held_ false.
  if (down_) held_ = true;
  if (up_) held_ = false;
  position_ = queuedPosition_;
  downOffset_ = down_ ? queuedDownOffset_ : 0.0f;
  keys_ = queuedKeys_;
  keyOffsets_ = queuedKeyOffsets_;
  claimed_ = fromKey_ = false;
  // A real press wins over key bindings, and among bindings the first match wins. A binding at
  // {0.5, 0.4} on a 1280 by 720 screen taps at (640, 288); held_ is left alone.
  if (!down_)
    for (const TapBinding& b : tapBindings_)
      if (keys_[static_cast<size_t>(b.key)]) {
        down_ = up_ = fromKey_ = true;
        position_ = {b.screenFraction.x * width_, b.screenFraction.y * height_};
        downOffset_ = keyOffsets_[static_cast<size_t>(b.key)];
        break;
      }
  // queuedPosition_ is not cleared, so the pointer stays where it was in frames without events,
  // and returns there after a key's tap.
  queuedDown_ = queuedUp_ = false;
  queuedDownOffset_ = 0;
  queuedKeys_.fill(false);
  queuedKeyOffsets_.fill(0.0f);
  // Shifts the steps one place towards the end, dropping the oldest: {a, b, c, d} becomes {a, a,
  // b, c}, and then slot 0 takes the new step. Copying from the back keeps the overlapping ranges
  // intact.
  std::copy_backward(lastSteps_.begin(), lastSteps_.end() - 1, lastSteps_.end());
  lastSteps_[0] = world.GetTime().realDelta > 0 ? world.GetTime().realDelta : 0.0f;
  std::vector<bool> focus;
  // Emptied before the calls, so a focus change queued by a handler waits for the next frame
  // instead of altering the list being walked.
  focus.swap(queuedFocus_);
  for (bool f : focus) world.ApplicationFocus(f);
}

}  // namespace platform
