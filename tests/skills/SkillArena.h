// A small arena for skill tests: camera, effect spawner with its anchors, both fighters' targets,
// a caster with a skill spawner, the sound manager, and helpers to spawn and find skill objects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManagerFixture.h"
#include "common/MyGameObject.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLibrary.h"
#include "skills/EffectHelper.h"
#include "skills/SkillHelper.h"
#include "skills/SpecialEffectsHelper.h"

namespace skilltest {

inline std::string FixturesDir() { return std::string(STRIKEBAR_SOURCE_ASSETS) + "/../tests/fixtures/skills"; }

// Takes the damage message the way a fighter does, and keeps what arrived.
class DamageRecorder : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<DamageRecorder>& c) {
    c.Operation("GetDamage", &DamageRecorder::GetDamage);
  }
  std::vector<float> hits;
  void GetDamage(float damage) { hits.push_back(damage); }
};

inline bool Near(platform::Vec3 a, platform::Vec3 b, float eps = 1e-4f) {
  return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}

inline bool Near(platform::Quat a, platform::Quat b, float eps = 1e-4f) {
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  return std::fabs(std::fabs(dot) - 1) < eps;
}

struct SkillArena : soundtest::SoundManagerFixture {
  SkillArena() {
    platform::Registry::Global().Register<DamageRecorder>("DamageRecorder");
    platform::TemplateLibrary::Global().Clear();
    platform::TemplateLibrary::Global().SetRoot(FixturesDir() + "/templates");
    platform::AnimationLibrary::Global().Clear();
    platform::AnimationLibrary::Global().SetRoot(FixturesDir() + "/anims");
    LoadManager();
    tw.LoadScene(FixturesDir() + "/scenes/Arena.json");
    // The fighter scripts stay switched off: only their place matters here.
    PlayerFighter = RootNamed("PlayerFighter");
    EnemyFighter = RootNamed("EnemyFighter");
    game::PlayerControler::instance = PlayerFighter->GetComponent<game::PlayerControler>();
    game::EnemyControler::instance = EnemyFighter->GetComponent<game::EnemyControler>();
    tw.Step();  // the effect spawner publishes itself on its first frame
    Mixer().ClearPlays();
  }

  ~SkillArena() override {
    platform::TemplateLibrary::Global().Clear();
    platform::TemplateLibrary::Global().SetRoot(test::TestWorld::AssetsDir() + "/templates");
    platform::AnimationLibrary::Global().Clear();
    platform::AnimationLibrary::Global().SetRoot(test::TestWorld::AssetsDir() + "/anims");
  }

  platform::World& W() { return tw.World(); }

  // Live roots of that name, switched off ones too.
  std::vector<platform::SceneObject*> RootsNamed(const std::string& name) {
    std::vector<platform::SceneObject*> out;
    for (platform::SceneObject* r : W().Roots())
      if (r->name == name && !r->IsDestroyed()) out.push_back(r);
    return out;
  }
  platform::SceneObject* RootNamed(const std::string& name) {
    auto all = RootsNamed(name);
    return all.empty() ? nullptr : all.front();
  }
  size_t Explosions() { return RootsNamed("Boom0").size() + RootsNamed("Boom2").size() + RootsNamed("Boom5").size(); }

  platform::SceneObject* Enemy() { return W().Find("Enemy"); }
  platform::SceneObject* Player() { return W().Find("Player"); }
  std::vector<float>& EnemyHits() { return Enemy()->GetComponent<DamageRecorder>()->hits; }
  std::vector<float>& PlayerHits() { return Player()->GetComponent<DamageRecorder>()->hits; }
  game::EffectHelper* Effects() { return W().Find("EffectHelper")->GetComponent<game::EffectHelper>(); }
  game::SkillHelper* Caster() { return W().Find("Caster")->GetComponent<game::SkillHelper>(); }
  game::SpecialEffectsHelper* Particles() {
    return W().Find("SpecialEffects")->GetComponent<game::SpecialEffectsHelper>();
  }

  platform::SceneObject* SpawnNamed(const std::string& tpl, platform::Vec3 at, platform::Quat rotation = {}) {
    platform::TemplateRef ref{tpl, platform::TemplateLibrary::Global().Get(tpl)};
    return platform::Spawn(ref, at, rotation);
  }
  template <class T>
  T* SpawnSkill(const std::string& tpl, platform::Vec3 at, platform::Quat rotation = {}) {
    return SpawnNamed(tpl, at, rotation)->GetComponent<T>();
  }

  // A bare object with a solid box: a target, or a skill object with no script of its own.
  platform::SceneObject* Block(const std::string& name, const std::string& tag, platform::Vec3 at,
                               platform::Vec2 size = {1, 1}) {
    platform::SceneObject* o = tw.Create(name);
    o->tag = tag;
    o->transform.SetPosition(at);
    o->AddComponent<platform::BoxCollider2D>()->size = size;
    o->AddComponent<DamageRecorder>();
    return o;
  }

  void ExpectRemoved(const platform::Ref<platform::SceneObject>& o, const std::string& what) {
    EXPECT_FALSE(o) << what << " should be gone";
  }

  platform::SceneObject* PlayerFighter = nullptr;
  platform::SceneObject* EnemyFighter = nullptr;
};

}  // namespace skilltest
