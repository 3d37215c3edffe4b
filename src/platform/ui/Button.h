// A push button: a press and release inside it, while interactable, calls its bindings in order.
#pragma once

#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiBinding.h"

namespace platform {

class Button : public Selectable {
 public:
  static void Describe(ClassInfo<Button>& c);
  std::vector<UiBinding> onClick;

 protected:
  void OnClick() override;
};

}  // namespace platform
