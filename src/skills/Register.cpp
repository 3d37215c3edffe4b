// Registers the skill, effect and coin classes, bases first.
#include "platform/core/Registry.h"
#include "skills/AndroidBarier.h"
#include "skills/DamageNumber.h"
#include "skills/EffectHelper.h"
#include "skills/DolmarTeleportHelper.h"
#include "skills/ExplosionSkill.h"
#include "skills/GormBodyPart.h"
#include "skills/GormFastMoveAtk.h"
#include "skills/GormLeg.h"
#include "skills/ItemDrop.h"
#include "skills/MiniSkillObject.h"
#include "skills/MoveAbleObject.h"
#include "skills/RamziSkillHelper.h"
#include "skills/SkillHelper.h"
#include "skills/SkillObject.h"
#include "skills/SkillObjectDontDestroy.h"
#include "skills/SpecialEffectsHelper.h"

namespace game {

void RegisterSkills(platform::Registry& r) {
  r.Register<SkillHelper>("SkillHelper");
  r.Register<EffectHelper>("EffectHelper");
  r.Register<SpecialEffectsHelper>("SpecialEffectsHelper");
  r.Register<MoveAbleObject>("MoveAbleObject");
  r.Register<SkillObject>("SkillObject");
  r.Register<MiniSkillObject>("MiniSkillObject");
  r.Register<ExplosionSkill>("ExplosionSkill");
  r.Register<SkillObjectDontDestroy>("SkillObjectDontDestroy");
  r.Register<ItemDrop>("ItemDrop");
  r.Register<AndroidBarier>("AndroidBarier");
  r.Register<DamageNumber>("DamageNumber");
  r.Register<GormBodyPart>("GormBodyPart");
  r.Register<GormLeg>("GormLeg");
  r.Register<GormFastMoveAtk>("GormFastMoveAtk");
  r.Register<RamziSkillHelper>("RamziSkillHelper");
  r.Register<DolmarTeleportHelper>("DolmarTeleportHelper");
}

}  // namespace game
