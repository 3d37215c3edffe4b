// The root of a screen's widgets: its object's rectangle is the whole screen, and canvases draw
// over the world in order of sortOrder (then of creation), each in hierarchy order.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace platform {

class UiSystem;

class Canvas : public Component {
 public:
  static void Describe(ClassInfo<Canvas>& c);
  int32_t sortOrder = 0;

  void OnAttach() override;
  void OnDetach() override;
  uint64_t CreationIndex() const { return creationIndex_; }

 private:
  friend class UiSystem;
  UiSystem* system_ = nullptr;
  uint64_t creationIndex_ = 0;
};

}  // namespace platform
