// Canvases join the UI system so it can find and order them.
#include "platform/ui/Canvas.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void Canvas::Describe(ClassInfo<Canvas>& c) { c.Field("sortOrder", &Canvas::sortOrder); }

void Canvas::OnAttach() {
  system_ = GetWorld().GetSystem<UiSystem>();
  if (system_) system_->Register(this);
}

void Canvas::OnDetach() {
  if (system_) system_->Unregister(this);
}

}  // namespace platform
