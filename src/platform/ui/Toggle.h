// An on/off switch: a tap flips it, and every change calls its bindings with the new state
// (unless a binding names its own argument). An optional graphic shows only while on.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiBinding.h"

namespace platform {

class UiGraphic;

class Toggle : public Selectable {
 public:
  static void Describe(ClassInfo<Toggle>& c);

  bool isOn = false;
  std::vector<UiBinding> onValueChanged;
  Ref<UiGraphic> graphic;  // e.g. a check mark; enabled exactly while on

  void SetIsOn(bool on);               // calls the bindings when the state changes
  void SetIsOnWithoutNotify(bool on);  // for code that mirrors a state it already knows
  void RefreshLook() override;

 protected:
  void OnClick() override { SetIsOn(!isOn); }
};

}  // namespace platform
