// Player input as scripts see it: the primary pointer (left mouse button or first finger) in
// pixels from the bottom-left, keys that went down this frame, and the screen size.
// Backends and tests inject events between frames; they are latched at the start of a frame.
//
// A backend must provide: PointerPressed/PointerReleased/PointerMoved with positions in pixels
// from the bottom-left, KeyPressed/KeyReleased for every key of the Key list it can produce,
// SetScreenSize whenever the drawable size changes, FocusChanged when the window gains or loses
// focus, and WindowClosed when the user closes it. Every event but a move also goes to the
// observer, if one is set (the run's recorder).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/input/InputEvent.h"

namespace platform {

enum class Key {
  Back,  // Escape on a desktop, the phone's back key, a controller's Start
  Enter, Space, Up, Down, Left, Right,
  A, D, R, W,
  F11,
  GamepadA, GamepadB, GamepadX, GamepadY,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  COUNT
};
const char* KeyName(Key key);
inline bool IsGamepadKey(Key k) { return k >= Key::GamepadA && k < Key::COUNT; }

class Input : public System {
 public:
  Input();

  // --- what scripts read (the current world's input) ---
  static bool PointerDown();  // went down this frame
  // Went down this frame and no interactable widget took it: a tap on the world, the only kind
  // the marker and the arrows judge. A press on a button belongs to the button alone.
  static bool WorldPointerDown();
  static bool PointerUp();    // went up this frame
  static bool PointerHeld();
  static Vec2 PointerPosition();
  static bool KeyDown(Key key);
  // When this frame's press (or key down) happened: seconds of real time after the frame's start,
  // from minus the last FRAMES_BACK frames' real steps up to this frame's. 0 when nothing went down.
  static float PointerDownOffset();
  static float KeyDownOffset(Key key);
  // The desktop test keys (W, Space, D, R) count only when dev keys are switched on.
  static bool DevKeyDown(Key key);
  static int ScreenWidth();
  static int ScreenHeight();

  // How many frames before its own a press may still be judged in: a browser hands presses over
  // two or three frames after they happened (measured in headless chromium, README).
  static constexpr size_t FRAMES_BACK = 4;

  // --- what backends and tests write ---
  // `offset`: seconds of real time after the start of the frame that will latch the event (a
  // frame starts where the previous one ended), negative when it happened before; no further back
  // than the start of the last FRAMES_BACK frames. The earliest press of a frame is the one judged.
  void PointerPressed(Vec2 pixels, float offset = 0);
  void PointerReleased(Vec2 pixels);
  void PointerMoved(Vec2 pixels);
  void KeyPressed(Key key, float offset = 0);
  void KeyReleased(Key key);  // only reported: no script reads a key's release
  void SetScreenSize(int width, int height);
  // Scripts hear it (OnApplicationFocus) as the next frame starts, in the order it came.
  void FocusChanged(bool focused);
  // Only reported: the backend itself asks the application to quit.
  void WindowClosed();
  void SetObserver(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }
  // One recorded event, through the entry point that made it (a Close does nothing here).
  void Inject(const InputEvent& e);
  void SetDevKeys(bool on) { devKeys_ = on; }
  // While captured (a full-screen ad is up), scripts see no pointer or key events; the
  // capturing overlay reads the Raw* values instead.
  void SetCaptured(bool captured) { captured_ = captured; }
  bool Captured() const { return captured_; }
  bool RawPointerDown() const { return down_; }
  // The UI system claims this frame's press when it lands on an interactable widget; it does so
  // while latching, before any script's every-frame step reads the pointer.
  void ClaimPointer() { claimed_ = true; }
  // This frame's press and release were made by a key binding: a tap meant for the world
  // (the bar, a half of the screen), which no widget receives.
  bool TapFromKey() const { return fromKey_; }
  bool RawPointerUp() const { return up_; }
  Vec2 RawPointerPosition() const { return position_; }
  bool RawKeyDown(Key k) const { return keys_[static_cast<size_t>(k)]; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels at each edge that widgets keep clear of (a notch, rounded corners); none on a desktop.
  struct SafeInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
  };
  void SetSafeInsets(SafeInsets insets) { safeInsets_ = insets; }
  SafeInsets Safe() const { return safeInsets_; }

  // Keys that stand for a tap at a point of the screen (fractions of its size from the
  // bottom-left): a key that went down this frame is also a press and release there.
  struct TapBinding {
    const void* owner;
    Key key;
    Vec2 screenFraction;
  };
  void AddTapBinding(const TapBinding& b) { tapBindings_.push_back(b); }
  void RemoveTapBindings(const void* owner);

  void BeginFrame(World& world) override;

 private:
  static Input* Current();
  void Report(const InputEvent& e) {
    if (observer_) observer_(e);
  }
  // Queued since the last frame.
  bool queuedDown_ = false, queuedUp_ = false;
  Vec2 queuedPosition_;
  float queuedDownOffset_ = 0;
  std::array<bool, static_cast<size_t>(Key::COUNT)> queuedKeys_{};
  std::array<float, static_cast<size_t>(Key::COUNT)> queuedKeyOffsets_{};
  std::vector<bool> queuedFocus_;
  std::function<void(const InputEvent&)> observer_;
  // Latched for this frame.
  bool down_ = false, up_ = false, held_ = false, claimed_ = false, fromKey_ = false;
  Vec2 position_;
  float downOffset_ = 0;
  // The real steps of the last frames latched, newest first: how far back an offset may go.
  std::array<float, FRAMES_BACK> lastSteps_{};
  float CleanOffset(float offset) const;
  std::array<bool, static_cast<size_t>(Key::COUNT)> keys_{};
  std::array<float, static_cast<size_t>(Key::COUNT)> keyOffsets_{};
  int width_ = 1280, height_ = 720;
  SafeInsets safeInsets_;
  bool devKeys_ = false;
  bool captured_ = false;
  std::vector<TapBinding> tapBindings_;
};

bool KeyFromName(const std::string& name, Key& out);

}  // namespace platform
