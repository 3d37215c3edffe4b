// The effect spawner.
#include "skills/EffectHelper.h"

#include <string>

#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/Template.h"

namespace game {

// Spawns explosion effects from the templates and anchors inherited from SkillHelper. Both
// GenExplosionEffect overloads end in SpawnEffect; the one that takes a side first builds the
// position from the struck fighter and an anchor. Missing data is logged and the effect skipped.
// OnFirstFrame sets `instance`, and a later helper's first frame replaces it.
platform::Ref<EffectHelper> EffectHelper::instance;

namespace {

// The anchor's transform, or nullptr (logged) when the scene lacks it.
const platform::Transform* Anchor(const EffectHelper& helper, size_t i) {
  if (i < helper.transforms.size())
    if (platform::SceneObject* o = helper.transforms[i].Get()) return &o->transform;
  platform::Log::Warning("EffectHelper of " + helper.Object().Path() + ": anchor " + std::to_string(i) +
                         " is missing");
  return nullptr;
}

void SpawnEffect(const EffectHelper& helper, int32_t type, platform::Vec3 position, platform::Quat rotation) {
  // `type` indexes `objects` directly: with 6 entries, 0 to 5 are in range, and an entry without a
  // template is refused too.
  if (type < 0 || static_cast<size_t>(type) >= helper.objects.size() || !helper.objects[type].tpl) {
    platform::Log::Warning("GenExplosionEffect of " + helper.Object().Path() + ": no explosion template for type " +
                           std::to_string(type));
    return;
  }
  platform::Spawn(helper.objects[type].tpl, position, rotation);
}

}  // namespace

void EffectHelper::Describe(platform::ClassInfo<EffectHelper>& c) { c.Base<SkillHelper>(); }

void EffectHelper::GenExplosionEffect(int32_t i, bool isSkillOfEnemy) {
  // Only the anchor's height counts; the effect stands at the fighter that is hit.
  const platform::Transform* anchor = Anchor(*this, isSkillOfEnemy ? 1 : 0);
  // The casts give both branches one common pointer type, which the conditional needs.
  platform::Script* fighter = isSkillOfEnemy ? static_cast<platform::Script*>(PlayerControler::instance.Get())
                                             : static_cast<platform::Script*>(EnemyControler::instance.Get());
  if (!anchor) return;
  if (!fighter) {
    platform::Log::Warning(std::string("GenExplosionEffect: no ") + (isSkillOfEnemy ? "player" : "enemy") +
                           " fighter to place the effect at");
    return;
  }
  const platform::Transform& hit = fighter->Object().transform;
  // A fighter at x 4 and an anchor at height 2.5 give (4, 2.5, 0).
  platform::Vec3 position{hit.Position().x, anchor->Position().y, 0};
  // On the player the effect is turned like the anchor, on the enemy like the enemy itself.
  SpawnEffect(*this, i, position, isSkillOfEnemy ? anchor->Rotation() : hit.Rotation());
}

void EffectHelper::GenExplosionEffect(int32_t type, const platform::Transform& transformEffect) {
  SpawnEffect(*this, type, transformEffect.Position(), transformEffect.Rotation());
}

void EffectHelper::OnFirstFrame() { instance = this; }

}  // namespace game
