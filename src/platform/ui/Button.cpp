// Button clicks call their bindings.
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"

namespace platform {

void Button::Describe(ClassInfo<Button>& c) {
  c.Base<Selectable>();
  c.Field("onClick", &Button::onClick);
  c.Operation("Click", &Button::Click);
}

void Button::OnClick() { CallBindings(onClick, {}, "button " + Object().Path()); }

}  // namespace platform
