// The arena set-up: the chosen fighter at its spawn point (with a fallback for indices the roster
// can leave behind), enemies drawn every time, and the background with its score colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "match/BackgroundController.h"
#include "match/EnemySpawner.h"
#include "match/PlayerSpawner.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace {

using platform::Quat;
using platform::SceneObject;
using platform::Vec3;

// Plain templates named prefix0, prefix1, ...
std::vector<platform::TemplateRef> Templates(const std::string& prefix, int count) {
  std::vector<platform::TemplateRef> out;
  for (int i = 0; i < count; ++i) {
    std::string name = prefix + std::to_string(i);
    nlohmann::json root = {{"name", name}};
    out.push_back({name, std::make_shared<const platform::Template>(name, "test/" + name, root)});
  }
  return out;
}

// The spawn point sits off the origin and is turned half a turn about y. A fighter or enemy left
// at its own defaults would fail the checks on x and on FacingRight(), so both parts of the pose
// must really come from the spawn point.
struct Arena : ::testing::Test {
  test::TestWorld tw;
  SceneObject* spawnPoint = tw.Create("SpawnPoint");

  Arena() {
    spawnPoint->transform.SetPosition({-3, 1, 0});
    spawnPoint->transform.SetEulerAngles({0, 180, 0});
  }
  // Built switched off, so its creation step runs once its fields are set, as in a scene.
  template <class T>
  T* Make(const std::function<void(T&)>& setUp) {
    SceneObject* o = tw.Create(typeid(T).name());
    o->SetActive(false);
    T* t = o->AddComponent<T>();
    setUp(*t);
    // Switching the object on runs the creation step inside this call, so a test can check the
    // spawner's instance as soon as Make returns. The first-frame work, such as spawning, still
    // waits for tw.Step().
    o->SetActive(true);
    return t;
  }
  int CountNamed(const std::string& prefix) {
    int n = 0;
    // A match on the start of the name: "Enemy" counts the copies of each enemy template, "Enemy2"
    // those of one. Only root objects are looked at, so something spawned as a child would be
    // missed, and objects already marked destroyed don't count even while the world still lists
    // them.
    for (SceneObject* r : tw.World().Roots()) n += !r->IsDestroyed() && r->name.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(Arena, PlayerSpawnerPlacesTheStoredFighterAndFallsBackToFighterZero) {
  // The roster has six fighters, so 0 to 5 are valid: 5 is the last good index, 6 the first beyond
  // it, and -1 lies below. All cases but index 5 give Fighter0, yet only a stored index out of
  // range logs the fallback; a missing one is an ordinary start.
  struct Case {
    const char* name;
    bool stored;
    int32_t index;
    const char* spawned;
    bool logged;
  } cases[] = {{"no index stored", false, 0, "Fighter0", false},
               {"index 5", true, 5, "Fighter5", false},
               {"no fighter chosen yet", true, -1, "Fighter0", true},
               {"past the roster", true, 6, "Fighter0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Log::Clear();
    // Prefs and log outlive a case, so both are emptied first: the missing index must really be
    // missing, and a fallback message from an earlier case must not be found again.
    platform::Prefs::DeleteAll();
    if (c.stored) platform::Prefs::SetInt("indexPlayer", c.index);
    auto* spawner = Make<game::PlayerSpawner>([&](game::PlayerSpawner& s) {
      s.players = Templates("Fighter", 6);
      s.spawnPoint = spawnPoint;
    });
    EXPECT_EQ(game::PlayerSpawner::instance.Get(), spawner);
    EXPECT_EQ(CountNamed("Fighter"), 0) << "the fighter comes on the first frame";
    tw.Step();
    ASSERT_EQ(CountNamed("Fighter"), 1);
    SceneObject* fighter = tw.World().Find(c.spawned);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->Parent(), nullptr);
    EXPECT_NEAR(fighter->transform.Position().x, -3, 1e-5);
    EXPECT_NEAR(fighter->transform.Position().y, 1, 1e-5);
    EXPECT_FALSE(fighter->transform.FacingRight());
    EXPECT_EQ(tw.LogContains("fighter 0 spawned"), c.logged);
    tw.World().Destroy(fighter);
    tw.World().Destroy(&spawner->GetObject());
    tw.Step();
  }
}

TEST_F(Arena, PlayerSpawnerWithoutFightersSpawnsNothingAndSaysSo) {
  Make<game::PlayerSpawner>([&](game::PlayerSpawner& s) { s.spawnPoint = spawnPoint; });
  tw.Step();
  EXPECT_TRUE(tw.LogContains("PlayerSpawner: no fighter templates"));
}

TEST_F(Arena, EnemySpawnerSpawnsOneOnItsFirstFrameAndTestModeAlwaysTheTestEnemy) {
  auto* spawner = Make<game::EnemySpawner>([&](game::EnemySpawner& s) {
    s.enemies = Templates("Enemy", 4);
    s.spawnPoint = spawnPoint;
    s.isTest = true;
    s.testEnemyIndex = 2;
  });
  EXPECT_EQ(game::EnemySpawner::instance.Get(), spawner);
  tw.Step();
  EXPECT_EQ(CountNamed("Enemy"), 1);
  for (int i = 0; i < 19; ++i) spawner->GenEnemy();
  EXPECT_EQ(CountNamed("Enemy2"), 20);
  SceneObject* one = tw.World().Find("Enemy2");
  EXPECT_NEAR(one->transform.Position().x, -3, 1e-5);
  EXPECT_FALSE(one->transform.FacingRight());
}

TEST_F(Arena, EnemySpawnerDrawsEveryTimeSoTestModeKeepsTheRandomSequence) {
  auto* spawner = Make<game::EnemySpawner>([&](game::EnemySpawner& s) {
    s.enemies = Templates("Enemy", 3);
    s.spawnPoint = spawnPoint;
  });
  // The first-frame spawn takes its draw here, before the seed is set, and so can't shift the
  // sequence compared below.
  tw.Step();
  std::vector<std::string> drawn;
  platform::Random::Seed(9);
  for (int i = 0; i < 30; ++i) {
    spawner->GenEnemy();
    drawn.push_back(tw.World().Roots().back()->name);
  }
  // The same seed is played back by hand: the names agree when each GenEnemy makes exactly one
  // draw over the three entries.
  platform::Random::Seed(9);
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(drawn[static_cast<size_t>(i)], "Enemy" + std::to_string(platform::Random::Range(0, 3))) << i;
  EXPECT_GE(CountNamed("Enemy0"), 1);
  EXPECT_GE(CountNamed("Enemy1"), 1);
  EXPECT_GE(CountNamed("Enemy2"), 1);

  spawner->isTest = true;
  spawner->testEnemyIndex = 0;
  platform::Random::Seed(9);
  for (int i = 0; i < 5; ++i) spawner->GenEnemy();
  // This is the sixth draw after the seed. Had test mode skipped its draws, it would be the first
  // one instead, and not the value reached below after five plain draws.
  int32_t next = platform::Random::Range(0, 1000000);
  platform::Random::Seed(9);
  for (int i = 0; i < 5; ++i) platform::Random::Range(0, 3);
  EXPECT_EQ(next, platform::Random::Range(0, 1000000));
}

TEST_F(Arena, EnemySpawnerWithATestIndexOutsideTheListSpawnsARandomEnemy) {
  auto* spawner = Make<game::EnemySpawner>([&](game::EnemySpawner& s) {
    s.enemies = Templates("Enemy", 2);
    s.isTest = true;
    s.testEnemyIndex = 7;
  });
  tw.Step();
  // The spawn on the first frame has already logged the bad index 7. With the list now empty, the
  // further call must add nothing, so the count stays at 1.
  spawner->enemies.clear();
  spawner->GenEnemy();
  EXPECT_EQ(CountNamed("Enemy"), 1);
  EXPECT_TRUE(tw.LogContains("testEnemyIndex 7"));
  EXPECT_TRUE(tw.LogContains("EnemySpawner: no enemy templates"));
}

TEST_F(Arena, BackgroundAndScoreColourAlwaysComeFromTheSameEntry) {
  const std::vector<std::string> pictures = {"circle", "box", "roundedBox", "capsule"};
  const std::vector<platform::Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  std::vector<bool> seen(pictures.size());
  // Each seed builds a fresh background that makes its own pick. The 24 seeds are fixed, so
  // whether all four pictures turn up doesn't vary from run to run.
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    platform::Random::Seed(seed);
    auto* score = tw.Create("Score")->AddComponent<platform::Text>();
    SceneObject* back = tw.Create("Background");
    back->AddComponent<platform::SpriteRenderer>();
    auto* bg = back->AddComponent<game::BackgroundController>();
    bg->backgrounds = pictures;
    bg->colors = colours;
    bg->scoreTxt = score;
    tw.Step();
    const std::string& shown = back->GetComponent<platform::SpriteRenderer>()->Sprite();
    auto at = std::find(pictures.begin(), pictures.end(), shown);
    ASSERT_NE(at, pictures.end()) << shown;
    size_t i = static_cast<size_t>(at - pictures.begin());
    seen[i] = true;
    EXPECT_TRUE(score->color == colours[i]);
    tw.World().Destroy(back);
    tw.World().Destroy(&score->Object());
  }
  EXPECT_EQ(seen, std::vector<bool>(pictures.size(), true)) << "every background can come";
}

TEST_F(Arena, BackgroundWithTooFewColoursKeepsTheScoreColourAndSaysSo) {
  auto* score = tw.Create("Score")->AddComponent<platform::Text>();
  // The colour list stays empty, so background 0 has no partner. This grey, set beforehand, is
  // what must survive while the picture still changes.
  score->color = {0.5f, 0.5f, 0.5f, 1};
  SceneObject* back = tw.Create("Background");
  back->AddComponent<platform::SpriteRenderer>();
  auto* bg = back->AddComponent<game::BackgroundController>();
  bg->backgrounds = {"circle"};
  bg->scoreTxt = score;
  tw.Step();
  EXPECT_EQ(back->GetComponent<platform::SpriteRenderer>()->Sprite(), "circle");
  EXPECT_TRUE(score->color == platform::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_TRUE(tw.LogContains("no colour for background 0"));
}

}  // namespace
