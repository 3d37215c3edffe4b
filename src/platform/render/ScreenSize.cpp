// Screen size lookup through the input system.
#include "platform/render/ScreenSize.h"

#include "platform/core/World.h"
#include "platform/input/Input.h"

namespace platform {

ScreenSize ScreenSize::Of(const World& world) {
  const Input* input = world.GetSystem<Input>();
  return input ? ScreenSize{input->Width(), input->Height()} : ScreenSize{};
}

}  // namespace platform
