// The enemy's barrier.
#include "skills/AndroidBarier.h"

#include "platform/core/SceneObject.h"

namespace game {

void AndroidBarier::Describe(platform::ClassInfo<AndroidBarier>& c) { c.Base<MyGameObject>(); }

// Each showing grows from the same small start, whatever size the last one reached.
void AndroidBarier::OnDisable() { GetTransform().SetLocalScale({0.5f, 0.5f, 0}); }

}  // namespace game
