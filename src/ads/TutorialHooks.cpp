// The weakly held tutorial controller.
#include "ads/TutorialHooks.h"

#include "platform/core/Component.h"

namespace game {
namespace {
// Keeps one weak reference to the tutorial controller in a function-local static, built on first
// use and shared by Publish and Alive.
platform::Ref<platform::Component>& Current() {
  static platform::Ref<platform::Component> controller;
  return controller;
}
}  // namespace

void TutorialHooks::Publish(platform::Component* controller) { Current() = controller; }
bool TutorialHooks::Alive() { return static_cast<bool>(Current()); }

}  // namespace game
