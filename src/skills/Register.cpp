// Registers the skill, effect and coin classes, bases first, and answers the fighters' questions
// about the moves.
#include "fighters/MoveQueries.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneObject.h"
#include "skills/AndroidBarier.h"
#include "skills/DolmarTeleportHelper.h"
#include "skills/EffectHelper.h"
#include "skills/ExplosionSkill.h"
#include "skills/GormBodyPart.h"
#include "skills/GormFastMoveAtk.h"
#include "skills/GormLeg.h"
#include "skills/HoplinAxit.h"
#include "skills/ItemDrop.h"
#include "skills/MarrakMultiBlast.h"
#include "skills/MiniBomb.h"
#include "skills/MiniSkillCombo.h"
#include "skills/MiniSkillObject.h"
#include "skills/MoveAbleObject.h"
#include "skills/NarboMultiBomb.h"
#include "skills/RamziSkillHelper.h"
#include "skills/SkillFastMove.h"
#include "skills/SkillHelper.h"
#include "skills/SkillObject.h"
#include "skills/SkillObjectDontDestroy.h"
#include "skills/SlowMotion.h"
#include "skills/SpecialEffectsHelper.h"
#include "skills/VeltoSkillObject.h"
#include "skills/VexaBarierSkill.h"

namespace game {

namespace {
// Gives MoveQueries two functions that look up a skill's side and a fighter's live shots from the
// components on a scene object, then enters the component classes in the registry by name. Both
// lookups treat a missing component as an ordinary answer, so callers may pass objects that have
// nothing to do with skills.
MoveQueries::Side SkillSide(const platform::SceneObject& object) {
  const SkillObject* skill = object.GetComponent<SkillObject>();
  // SkillObjectDontDestroy has an isSkillOfEnemy of its own but derives from Script, so an object
  // carrying only that component gets None here.
  if (!skill) return MoveQueries::Side::None;
  return skill->isSkillOfEnemy ? MoveQueries::Side::Enemy : MoveQueries::Side::Player;
}

// A fighter without a SkillHelper simply has no shots. Copies passed to SkillHelper::Track count
// as well as those the helper spawned itself.
bool ShotsInFlight(platform::SceneObject& fighter) {
  SkillHelper* helper = fighter.GetComponent<SkillHelper>();
  return helper && helper->HasLiveCopies();
}
}  // namespace

void RegisterSkills(platform::Registry& r) {
  MoveQueries::Use({SkillSide, ShotsInFlight});
  r.Register<SkillHelper>("SkillHelper");
  r.Register<EffectHelper>("EffectHelper");
  r.Register<SpecialEffectsHelper>("SpecialEffectsHelper");
  // MoveAbleObject must stay above SkillObject, which derives from it, and SkillObject above
  // VeltoSkillObject. A new class goes below its base.
  r.Register<MoveAbleObject>("MoveAbleObject");
  r.Register<SkillObject>("SkillObject");
  r.Register<MiniSkillObject>("MiniSkillObject");
  r.Register<ExplosionSkill>("ExplosionSkill");
  // Derives straight from Script, so its place does not depend on SkillObject.
  r.Register<SkillObjectDontDestroy>("SkillObjectDontDestroy");
  r.Register<ItemDrop>("ItemDrop");
  r.Register<AndroidBarier>("AndroidBarier");
  r.Register<HoplinAxit>("HoplinAxit");
  r.Register<VeltoSkillObject>("VeltoSkillObject");
  r.Register<MiniSkillCombo>("MiniSkillCombo");
  r.Register<VexaBarierSkill>("VexaBarierSkill");
  r.Register<SkillFastMove>("SkillFastMove");
  r.Register<GormBodyPart>("GormBodyPart");
  r.Register<GormLeg>("GormLeg");
  r.Register<GormFastMoveAtk>("GormFastMoveAtk");
  r.Register<RamziSkillHelper>("RamziSkillHelper");
  r.Register<DolmarTeleportHelper>("DolmarTeleportHelper");
  r.Register<SlowMotion>("SlowMotion");
  r.Register<NarboMultiBomb>("NarboMultiBomb");
  r.Register<MiniBomb>("MiniBomb");
  r.Register<MarrakMultiBlast>("MarrakMultiBlast");
}

}  // namespace game
