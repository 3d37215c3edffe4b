// The fighter's skill spawner.
#include "skills/SkillHelper.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/scene/Template.h"
#include "skills/SlowMotion.h"

namespace game {

namespace {

// Lets a fighter's animation switch on or spawn the objects of its skills. SumonObject and
// SumonDestroyableObject take an index into the paired lists objects and transforms, and both get
// their place from SpawnPoint, doing nothing when it returns null. Copies spawned here, and those
// other scripts hand to Track, collect in copies_, from which HasLiveCopies answers. Slowing time
// is left to SlowMotion, which ties the slow to this fighter.
constexpr float COIN_HEIGHT = -0.7f;
constexpr float SLOW_MOTION_SCALE = 0.2f;

// The spawn point of entry i, or nullptr (logged) when the lists do not pair up.
platform::SceneObject* SpawnPoint(const SkillHelper& helper, int32_t i, const char* operation) {
  // The shorter list sets the limit: with 3 objects and 2 transforms, entry 2 is refused although
  // objects[2] exists.
  size_t paired = std::min(helper.objects.size(), helper.transforms.size());
  if (i < 0 || static_cast<size_t>(i) >= paired) {
    platform::Log::Warning(std::string(operation) + " of " + helper.Object().Path() + ": no entry " + std::to_string(i));
    return nullptr;
  }
  platform::SceneObject* point = helper.transforms[i].Get();
  if (!point)
    platform::Log::Warning(std::string(operation) + " of " + helper.Object().Path() + ": spawn point " +
                           std::to_string(i) + " is missing");
  return point;
}

void SwitchOn(const platform::Ref<platform::SceneObject>& effect) {
  if (platform::SceneObject* o = effect.Get()) o->SetActive(true);
}

}  // namespace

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

void SkillHelper::SumonObject(int32_t i) {
  platform::SceneObject* point = SpawnPoint(*this, i, "SumonObject");
  if (!point) return;
  // This operation reuses the one object in the scene, so an entry that holds a template is
  // refused here and belongs to SumonDestroyableObject.
  platform::SceneObject* target = objects[i].object.Get();
  if (!target) {
    platform::Log::Warning("SumonObject of " + Object().Path() + ": entry " + std::to_string(i) +
                           " is not an object of the scene");
    return;
  }
  // The object is placed before it is switched on, so it becomes active at the spawn point and not
  // where it was last left.
  target->transform.SetPosition(point->transform.Position());
  target->transform.SetRotation(point->transform.Rotation());
  target->SetActive(true);
}

void SkillHelper::SumonDestroyableObject(int32_t i) {
  platform::SceneObject* point = SpawnPoint(*this, i, "SumonDestroyableObject");
  if (!point) return;
  if (!objects[i].tpl) {
    platform::Log::Warning("SumonDestroyableObject of " + Object().Path() + ": entry " + std::to_string(i) +
                           " is not a template");
    return;
  }
  platform::SceneObject* copy = platform::Spawn(objects[i].tpl, point->transform.Position(), point->transform.Rotation());
  if (copy) copies_.emplace_back(copy);
}

bool SkillHelper::HasLiveCopies() {
  // Finished copies are dropped only here, so copies_ keeps growing between calls. An empty
  // reference and an object already marked destroyed both count as gone.
  std::erase_if(copies_, [](const platform::Ref<platform::SceneObject>& c) { return !c || c->IsDestroyed(); });
  return !copies_.empty();
}

void SkillHelper::GenCoin(platform::Vec3 position) {
  if (!coinItem) {
    platform::Log::Warning("GenCoin of " + Object().Path() + ": no coinItem");
    return;
  }
  // Only x and z come from the caller: a position of (3, 2, 0) puts the coin at (3, -0.7, 0).
  platform::Spawn(coinItem, {position.x, COIN_HEIGHT, position.z});
}

void SkillHelper::ShowExtraEffect() { SwitchOn(extraEffect); }
void SkillHelper::ShowExtraEffect2() { SwitchOn(extraEffect2); }
// The slow belongs to the move: a hit or a fall that cuts it short ends the slow too.
void SkillHelper::SlowTimeScale() { SlowMotion::Begin(Object(), SLOW_MOTION_SCALE); }
void SkillHelper::NormalTimeScale() {
  // End returns false when this fighter's slow was cut earlier or another object holds the slow.
  // The scale is then forced to 1 only if no slow is running, so another fighter's slow is kept.
  if (!SlowMotion::End(Object()) && !SlowMotion::Active()) platform::Time::SetScale(1);
}

// Null is ignored, so a caller can pass on the result of a spawn unchecked, as NarboMultiBomb
// does.
void SkillHelper::Track(platform::SceneObject* copy) {
  if (copy) copies_.emplace_back(copy);
}

}  // namespace game
