// The base of widgets the pointer uses (buttons, switches): the interactable flag, and the tints
// laid over its object's graphics when normal, held down, or disabled. The UI system presses it.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/core/Registry.h"
#include "platform/render/Rect.h"

namespace platform {

class UiSystem;

class Selectable : public Component {
 public:
  static void Describe(ClassInfo<Selectable>& c);

  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Keys that click it while it is on screen (the topmost such widget takes the key); such a
  // key is then not also a tap on the world.
  std::vector<Key> keys;

  void SetInteractable(bool on) { interactable = on; }
  // What a press and release inside it does; nothing while not interactable or not active.
  void Click();
  Color CurrentTint() const;
  Rect ScreenRect() const;  // of the UiRect on its object; empty without one

  // Brings the look up to date with the fields before the UI is drawn.
  virtual void RefreshLook();

 protected:
  virtual void OnClick() = 0;

 private:
  friend class UiSystem;
  bool pressed_ = false;
  bool clicking_ = false;
};

}  // namespace platform
