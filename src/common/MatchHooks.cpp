// The weakly held match controller.
#include "common/MatchHooks.h"

#include "platform/core/Component.h"

namespace game {
namespace {
struct Published {
  platform::Ref<platform::Component> owner;
  MatchHooks* hooks = nullptr;  // the same object as owner; used only while owner is alive
};
Published& Current() {
  static Published p;
  return p;
}
}  // namespace

void MatchHooks::Set(platform::Component* owner, MatchHooks* hooks) {
  Current().owner = owner;
  Current().hooks = owner ? hooks : nullptr;
}

MatchHooks* MatchHooks::Live() { return Current().owner ? Current().hooks : nullptr; }

}  // namespace game
