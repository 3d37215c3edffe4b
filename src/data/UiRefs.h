// Small helpers for scripts that drive panels, labels and buttons they hold by reference: a
// reference the scene left empty is skipped, never a crash.
#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

inline void SetActive(const platform::Ref<platform::SceneObject>& object, bool active) {
  if (platform::SceneObject* o = object.Get()) o->SetActive(active);
}

inline void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
  if (platform::Text* t = text.Get()) t->SetText(value);
}

inline void SetInteractable(const platform::Ref<platform::Button>& button, bool on) {
  if (platform::Button* b = button.Get()) b->SetInteractable(on);
}

inline bool IsActive(const platform::Ref<platform::SceneObject>& object) {
  return object && object->ActiveSelf();
}

}  // namespace game
