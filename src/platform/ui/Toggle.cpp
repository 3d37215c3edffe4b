// Switch state changes and their bindings.
#include "platform/ui/Toggle.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiGraphic.h"

namespace platform {

// Keeps a switch's state, its optional graphic and its bindings in step: a click goes through
// SetIsOn, which stores the new state, refreshes the look and then calls the bindings.
void Toggle::Describe(ClassInfo<Toggle>& c) {
  c.Base<Selectable>();
  c.Field("isOn", &Toggle::isOn);
  c.Field("onValueChanged", &Toggle::onValueChanged);
  c.Field("graphic", &Toggle::graphic);
  c.Operation("SetIsOn", &Toggle::SetIsOn);
  c.Operation("Click", &Toggle::Click);
}

void Toggle::SetIsOn(bool on) {
  if (isOn == on) return;
  // Stored before the bindings run, so a binding that sets the same state again returns at the
  // check above.
  isOn = on;
  RefreshLook();
  CallBindings(onValueChanged, Value(on), "switch " + Object().Path());
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  RefreshLook();
}

void Toggle::RefreshLook() {
  Selectable::RefreshLook();
  if (UiGraphic* g = graphic.Get(); g && g->Enabled() != isOn) g->SetEnabled(isOn);
}

}  // namespace platform
