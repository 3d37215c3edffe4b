// Clicks and tints shared by buttons and switches.
#include "platform/ui/Selectable.h"

#include "platform/input/KeyField.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"

namespace platform {

void Selectable::Describe(ClassInfo<Selectable>& c) {
  c.Field("interactable", &Selectable::interactable);
  c.Field("normalColor", &Selectable::normalColor);
  c.Field("pressedColor", &Selectable::pressedColor);
  c.Field("disabledColor", &Selectable::disabledColor);
  c.Field("keys", &Selectable::keys);
  c.Operation("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::Click() {
  // A binding to its own object's "Click" (a script's Click beside the button) reaches the
  // widget's own Click too; that call inside its click is not a second click.
  if (clicking_ || !interactable || !IsActiveAndEnabled()) return;
  clicking_ = true;
  Ref<Selectable> self(this);
  OnClick();
  if (self) clicking_ = false;
}

Color Selectable::CurrentTint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

Rect Selectable::ScreenRect() const {
  const UiRect* r = Object().GetComponent<UiRect>();
  return r ? r->ScreenRect() : Rect{};
}

void Selectable::RefreshLook() {
  Color tint = CurrentTint();
  for (UiGraphic* g : Object().GetComponents<UiGraphic>()) g->SetWidgetTint(tint);
}

}  // namespace platform
