// The weakly held tutorial controller.
#include "ads/TutorialHooks.h"

#include "platform/core/Component.h"

namespace game {
namespace {
// One function-local static reference, built on first use, is shared by both calls: Publish
// overwrites it and Alive tests it.
platform::Ref<platform::Component>& Controller() {
  static platform::Ref<platform::Component> controller;
  return controller;
}
}  // namespace

void TutorialHooks::Publish(platform::Component* controller) { Controller() = controller; }
// Also false before the first Publish, since the reference starts empty.
bool TutorialHooks::Alive() { return static_cast<bool>(Controller()); }

}  // namespace game
