// Shared pieces of the fighter tests: a recorder standing in for the rest of the match, and a
// fixture that builds fighters, health bars and skill objects in code on a headless world.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/TypeText.h"
#include "fighters/EnemyControler.h"
#include "fighters/EnemyHealthBar.h"
#include "fighters/FighterLinks.h"
#include "fighters/PlayerControler.h"
#include "fighters/PlayerHealthBar.h"
#include "match/GameController.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullMixer.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Slider.h"
#include "skills/SkillObject.h"
#include "support/TestWorld.h"

namespace fightertest {

inline std::string FixturesDir() { return std::string(STRIKEBAR_SOURCE_ASSETS) + "/../tests/fixtures/fighters"; }

// What the fighters asked of the match, each call stamped with the game time and the mode then.
struct LinkRecorder : game::FighterLinks {
  struct Call {
    std::string what;
    double at;
    int32_t modeThen;
  };
  std::vector<Call> calls;
  int32_t mode = game::MODE_ATK;

  void NextRound() override { Note("NextRound"); }
  void IncreaseCoin(int32_t n) override { Note("IncreaseCoin " + std::to_string(n)); }
  void StartGameOver() override { Note("GameOver"); }
  int32_t Mode() const override { return mode; }
  void SetMode(int32_t m) override { mode = m; }
  void GenEnemy() override { Note("GenEnemy"); }
  void GenCoin(platform::Vec3 p) override {
    Note("GenCoin " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
  }
  void GenExplosionEffect(int32_t type, bool enemySide) override {
    Note("Explosion " + std::to_string(type) + (enemySide ? " on player" : " on enemy"));
  }
  void ShowInfoText(int32_t type) override { Note("ShowInfoText " + std::to_string(type)); }

  int Count(const std::string& what) const {
    int n = 0;
    for (auto& c : calls) n += c.what == what;
    return n;
  }
  const Call* First(const std::string& what) const {
    for (auto& c : calls)
      if (c.what == what) return &c;
    return nullptr;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.what);
    return out;
  }

 private:
  void Note(const std::string& what) { calls.push_back({what, platform::Time::Now(), mode}); }
};

const std::string DEFEND_TEXT = "ShowInfoText " + std::to_string(game::TypeText::TYPE_DEFEND);
const std::string HALVED_TEXT = "ShowInfoText " + std::to_string(game::TypeText::TYPE_HALVED);

struct FighterFixture : ::testing::Test {
  test::TestWorld tw;
  LinkRecorder links;

  FighterFixture() {
    platform::AnimationLibrary::Global().SetRoot(FixturesDir() + "/anims");
    game::FighterLinks::Use(&links);
  }
  ~FighterFixture() override { game::FighterLinks::Use(nullptr); }

  platform::World& W() { return tw.World(); }

  // The sound manager of the first scene; load it before building anything else.
  void LoadSounds() { tw.LoadScene(FixturesDir() + "/sound.json"); }
  std::vector<std::string> Sounds() {
    auto& mixer = dynamic_cast<platform::NullMixer&>(W().GetSystem<platform::AudioSystem>()->GetMixer());
    std::vector<std::string> out;
    for (const auto& p : mixer.Plays()) out.push_back(p.clip);
    return out;
  }
  double Now() const { return platform::Time::Now(); }

  // The two bars of the match screen, each a slider with the bar script.
  void MakeBars() {
    for (const char* name : {"PlayerBar", "EnemyBar"}) {
      platform::SceneObject* o = tw.Create(name);
      o->AddComponent<platform::Slider>()->SetValue(0.25f);
      if (std::string(name) == "PlayerBar") o->AddComponent<game::PlayerHealthBar>();
      else o->AddComponent<game::EnemyHealthBar>();
    }
  }
  static float PlayerBar() { return game::PlayerHealthBar::instance->slider->value; }
  static float EnemyBar() { return game::EnemyHealthBar::instance->slider->value; }

  // A fighter object with its animation player, a dynamic body without gravity and a 1x2 box;
  // the script's fields are set by `setUp` before any hook runs, as a template would.
  template <class T, class SetUp>
  T* MakeFighter(const std::string& name, const std::string& tag, platform::Vec3 at, bool facingLeft, SetUp setUp) {
    platform::SceneObject* o = tw.Create(name);
    W().BeginConstruction(o);
    o->tag = tag;
    o->transform.SetPosition(at);
    if (facingLeft) o->transform.SetRotation(platform::Quat::Euler({0, 180, 0}));
    auto* anim = o->AddComponent<platform::AnimationPlayer>();
    anim->clip.name = "fighter";
    anim->clip.clip = platform::AnimationLibrary::Global().Get("fighter");
    auto* body = o->AddComponent<platform::Rigidbody2D>();
    body->gravityScale = 0;
    o->AddComponent<platform::BoxCollider2D>()->size = {1, 2};
    T* fighter = o->AddComponent<T>();
    setUp(*fighter);
    W().FinishConstruction(o);
    return fighter;
  }

  // The player on the left facing right, three plain skills; no waits unless a test sets them.
  template <class SetUp>
  game::PlayerControler* MakePlayer(SetUp setUp) {
    return MakeFighter<game::PlayerControler>("Player", "Player", {-3, 0, 0}, false, [&](game::PlayerControler& p) {
      p.health = 100;
      p.skills = {"Skill0", "Skill1", "Skill2"};
      p.delayBeforeAtk = 0.5f;
      setUp(p);
    });
  }
  game::PlayerControler* MakePlayer() {
    return MakePlayer([](game::PlayerControler&) {});
  }

  // An enemy on the right, turned to face left, three plain skills.
  template <class T = game::EnemyControler, class SetUp>
  T* MakeEnemy(SetUp setUp) {
    return MakeFighter<T>("Enemy", "Enemy", {3, 0, 0}, true, [&](T& e) {
      e.health = 100;
      e.skills = {"Skill0", "Skill1", "Skill2"};
      e.specialSkillName = "Special";
      setUp(e);
    });
  }
  template <class T = game::EnemyControler>
  T* MakeEnemy() {
    return MakeEnemy<T>([](T&) {});
  }

  // A skill object: a small trigger box tagged as given, with a SkillObject of the given side.
  platform::SceneObject* MakeSkill(platform::Vec3 at, const std::string& tag = "Skill", bool ofEnemy = false,
                                   bool withScript = true) {
    platform::SceneObject* o = tw.Create("Shot");
    o->tag = tag;
    o->transform.SetPosition(at);
    auto* box = o->AddComponent<platform::BoxCollider2D>();
    box->size = {0.2f, 0.2f};
    box->isTrigger = true;
    if (withScript) o->AddComponent<game::SkillObject>()->isSkillOfEnemy = ofEnemy;
    return o;
  }

  static std::string State(const game::AbstractCharacterControler* f) { return f->animator->CurrentState(); }

  // Steps frames until `done` holds (at most `seconds`); returns the game time then.
  template <class Pred>
  double StepUntil(Pred done, float seconds = 10) {
    for (int i = 0; i < static_cast<int>(seconds / test::TestWorld::STEP) + 1 && !done(); ++i) tw.Step();
    return Now();
  }
};

}  // namespace fightertest
