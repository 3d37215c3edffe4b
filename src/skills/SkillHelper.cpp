// The fighter's skill spawner.
#include "skills/SkillHelper.h"

namespace game {

void SkillHelper::Describe(platform::ClassInfo<SkillHelper>& c) {
  c.Field("objects", &SkillHelper::objects);
  c.Field("transforms", &SkillHelper::transforms);
  c.Field("coinItem", &SkillHelper::coinItem);
  c.Field("extraEffect", &SkillHelper::extraEffect);
  c.Field("extraEffect2", &SkillHelper::extraEffect2);

  c.Operation("SumonObject", &SkillHelper::SumonObject);
  c.Operation("SumonDestroyableObject", &SkillHelper::SumonDestroyableObject);
  c.Operation("ShowExtraEffect", &SkillHelper::ShowExtraEffect);
  c.Operation("ShowExtraEffect2", &SkillHelper::ShowExtraEffect2);
  c.Operation("SlowTimeScale", &SkillHelper::SlowTimeScale);
  c.Operation("NormalTimeScale", &SkillHelper::NormalTimeScale);
}

void SkillHelper::SumonObject(int32_t) {}
void SkillHelper::SumonDestroyableObject(int32_t) {}
void SkillHelper::GenCoin(platform::Vec3) {}
void SkillHelper::ShowExtraEffect() {}
void SkillHelper::ShowExtraEffect2() {}
void SkillHelper::SlowTimeScale() {}
void SkillHelper::NormalTimeScale() {}

}  // namespace game
