// The exploding minion and the thrown projectiles in the real match scene: however the minion's
// encounter ends, the next enemy comes and exactly one next exchange opens (or the match is over);
// the enemy's name above its bar follows each enemy; the run summary lists the kinds met.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/MatchStats.h"
#include "fighters/EnemyControler.h"
#include "fighters/EnemyNameLabel.h"
#include "fighters/Hopling.h"
#include "fighters/PlayerControler.h"
#include "match/EnemySpawner.h"
#include "match/GameController.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/ui/Text.h"
#include "skills/HoplinAxit.h"
#include "support/ProgramRun.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

int32_t PoolIndex(const std::string& templateName) {
  auto& pool = game::EnemySpawner::instance->enemies;
  for (size_t i = 0; i < pool.size(); ++i)
    if (pool[i].name == templateName) return static_cast<int32_t>(i);
  ADD_FAILURE() << templateName << " is not in the match's enemy pool";
  return 0;
}

// The match scene with the first fighter and the chosen enemy (and the same kind after it), both
// at rest on the ground.
struct MinionArena {
  test::TestWorld w;
  game::PlayerControler* player = nullptr;
  game::EnemyControler* enemy = nullptr;

  explicit MinionArena(const std::string& enemyTemplate, const std::string& scene = "match") {
    Prefs::SetInt("indexPlayer", 0);
    w.LoadScene(scene);
    game::EnemySpawner::instance->isTest = true;
    game::EnemySpawner::instance->testEnemyIndex = PoolIndex(enemyTemplate);
    w.Step();
    player = game::PlayerControler::instance.Get();
    enemy = game::EnemyControler::instance.Get();
    // The opening pose, both bodies landed, and the bar's own first exchange open.
    const int opened = game::MatchStats::exchanges;
    StepUntil([&] { return game::MatchStats::exchanges > opened; }, 6);
    w.StepSeconds(0.5f);
  }
  game::Hopling* Minion() { return enemy ? enemy->GetObject().GetComponent<game::Hopling>() : nullptr; }
  const std::string& PlayerState() { return player->animator->CurrentState(); }
  // Steps until `done` holds, at most `seconds`; true when it did.
  template <class F>
  bool StepUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / test::TestWorld::STEP) && !done(); ++i) w.Step();
    return done();
  }
  bool NextEnemyCame() { return game::EnemyControler::instance.Get() && game::EnemyControler::instance.Get() != enemy; }
  std::string NameShown() {
    SceneObject* o = w.World().Find("Canvas/HUD/EnemyHealth/Name");
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : "";
  }
};

TEST(MinionMatch, EveryEndOfTheEncounterBringsTheNextEnemyAndOneNextExchange) {
  enum class End { LeapAfterAMiss, LeapAfterAFullRow, LeapKillsThePlayer, KilledBeforeItsLeap };
  struct Case {
    const char* name;
    End end;
    float playerHealthLost;  // -1: the player falls
    int exchangesOpened;
    int defeated;
  } cases[] = {
      {"its leap after a missed tap", End::LeapAfterAMiss, 18, 1, 0},
      {"its leap after a full defend row", End::LeapAfterAFullRow, 0, 1, 0},
      {"its leap that ends the player", End::LeapKillsThePlayer, -1, 0, 0},
      {"killed before its leap", End::KilledBeforeItsLeap, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MinionArena m("enemies/Fizzlet");
    ASSERT_TRUE(m.player && m.Minion());
    const int exchanges = game::MatchStats::exchanges, defeated = game::MatchStats::enemiesDefeated;
    const int coins = game::GameController::Instance->coin;
    if (c.end == End::LeapKillsThePlayer) m.player->health = 5;
    const float health = m.player->health;
    switch (c.end) {
      case End::LeapAfterAMiss:
      case End::LeapKillsThePlayer:
        m.enemy->indexOfSkill = 2;  // the rotation's leap
        m.enemy->StartRoutine("Attack");
        break;
      case End::LeapAfterAFullRow:
        m.player->StartRoutine("Defend");
        m.enemy->StartRoutine("SpecialAttack");
        break;
      case End::KilledBeforeItsLeap: break;
    }
    if (c.end == End::KilledBeforeItsLeap) m.enemy->GetObject().SendMessage("GetDamage", Value(1000.0f));
    ASSERT_TRUE(m.StepUntil([&] { return m.NextEnemyCame(); }, 8));
    m.w.StepSeconds(8);  // long enough for a second, wrong, next round to show up
    EXPECT_EQ(game::MatchStats::exchanges - exchanges, c.exchangesOpened);
    EXPECT_EQ(game::MatchStats::enemiesDefeated - defeated, c.defeated);
    if (c.playerHealthLost < 0) {
      EXPECT_TRUE(m.player->isDie);
      EXPECT_EQ(game::GameController::Instance->GSM->gameState, game::GameState::GameOver);
    } else {
      EXPECT_FLOAT_EQ(health - m.player->health, c.playerHealthLost);
      EXPECT_FALSE(m.player->isStun);
      EXPECT_EQ(m.PlayerState(), "Idle");
    }
    if (c.end != End::KilledBeforeItsLeap) {
      EXPECT_EQ(game::GameController::Instance->coin, coins) << "a blown-up minion drops nothing";
    }
    EXPECT_EQ(m.w.LogCount("reached nobody"), 0);
  }
}

TEST(MinionMatch, TheLeapFollowsThePlayerAndTheHoldKeepsItDamaged) {
  MinionArena m("enemies/Fizzlet");
  game::Hopling* minion = m.Minion();
  ASSERT_TRUE(minion && m.player);
  m.enemy->indexOfSkill = 2;
  m.enemy->StartRoutine("Attack");
  ASSERT_TRUE(m.StepUntil([&] { return minion->isJumping; }, 3));
  // Pushed back during the leap: the minion lands on the new place.
  Vec3 p = m.player->GetTransform().Position();
  m.player->GetTransform().SetPosition({p.x - 1.5f, p.y, 0});
  ASSERT_TRUE(m.StepUntil([&] { return minion->IsGrapping(); }, 3));
  Vec3 at = minion->GetTransform().Position(), pl = m.player->GetTransform().Position();
  EXPECT_NEAR(at.x, pl.x, 0.01f);
  EXPECT_NEAR(at.y, pl.y + minion->deltaYPosition, 0.01f);
  EXPECT_EQ(minion->GetComponent<AnimationPlayer>()->CurrentState(), "Grap");
  // Another state played on the player during the hold gives way to "Damaged" on the next frame.
  m.player->animator->Play("Idle");
  m.w.Step();
  EXPECT_EQ(m.PlayerState(), "Damaged");
  EXPECT_FALSE(m.NextEnemyCame());
}

// Acid and bombs burst on the player's fighter once, and pass by the enemy and anything else.
TEST(MinionMatch, ThrownProjectilesBurstOnlyOnThePlayer) {
  struct Case {
    const char* projectile;
    const char* enemy;
  } cases[] = {{"skills/Acid", "enemies/Fizzlet"}, {"skills/LobBomb", "enemies/Lobbard"}, {"skills/BigBomb", "enemies/Lobbard"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.projectile);
    MinionArena m(c.enemy);
    ASSERT_TRUE(m.player && m.enemy);
    const float enemyHealth = m.enemy->health, playerHealth = m.player->health;
    // Dropped onto the enemy from above, and onto the player.
    Vec3 e = m.enemy->GetTransform().Position(), p = m.player->GetTransform().Position();
    SceneObject* onEnemy = Spawn(*TemplateLibrary::Global().Get(c.projectile), {e.x, e.y + 1.5f, 0});
    SceneObject* onPlayer = Spawn(*TemplateLibrary::Global().Get(c.projectile), {p.x, p.y + 1.5f, 0});
    ASSERT_TRUE(onEnemy && onPlayer);
    for (SceneObject* o : {onEnemy, onPlayer}) o->GetComponent<game::HoplinAxit>()->xForce = 0;
    Ref<SceneObject> enemySide = onEnemy, playerSide = onPlayer;
    float damage = onPlayer->GetComponent<game::HoplinAxit>()->damage;
    m.w.StepSeconds(0.3f);
    EXPECT_FALSE(playerSide) << "gone after its burst";
    EXPECT_FLOAT_EQ(playerHealth - m.player->health, damage) << "hurt once";
    EXPECT_TRUE(enemySide) << "passes through the enemy";
    EXPECT_FLOAT_EQ(m.enemy->health, enemyHealth);
  }
}

TEST(MinionMatch, TheNameAboveTheBarFollowsEachEnemy) {
  struct Case {
    const char* scene;
    const char* enemy;
    const char* shown;
  } cases[] = {{"match", "enemies/Fizzlet", "FIZZLET"},
               {"match", "enemies/Lobbard", "LOBBARD"},
               {"match", "enemies/Brute", "KRAGG"},
               {"match", "enemies/Phantom", "HOLLOWSHADE"},
               {"tutorial", "enemies/Brute", "KRAGG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.enemy);
    MinionArena m(c.enemy, c.scene);
    EXPECT_EQ(m.NameShown(), c.shown);
  }
  // The minion's explosion brings another enemy, and its name with it.
  MinionArena m("enemies/Fizzlet");
  ASSERT_TRUE(m.Minion());
  game::EnemySpawner::instance->testEnemyIndex = PoolIndex("enemies/Lobbard");
  m.enemy->indexOfSkill = 2;
  m.enemy->StartRoutine("Attack");
  ASSERT_TRUE(m.StepUntil([&] { return m.NextEnemyCame(); }, 8));
  m.w.Step();
  EXPECT_EQ(m.NameShown(), "LOBBARD");
}

TEST(MinionMatch, TheNameTableFallsBackToTheTemplateName) {
  game::EnemyNameLabel label;
  label.templateNames = {"Brute", "Rover"};
  label.displayNames = {"Kragg", ""};
  struct Case {
    const char* name;
    const char* shown;
  } cases[] = {{"Brute", "KRAGG"}, {"Rover", "ROVER"}, {"Fizzlet", "FIZZLET"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(label.DisplayNameOf(c.name), c.shown) << c.name;
}

TEST(MinionMatch, TheSummaryListsEachKindMetOnceAndSorted) {
  game::MatchStats::Reset();
  MinionArena m("enemies/Lobbard");
  game::EnemySpawner::instance->testEnemyIndex = PoolIndex("enemies/Fizzlet");
  for (int i = 0; i < 3; ++i) game::EnemySpawner::instance->GenEnemy();
  nlohmann::json s = nlohmann::json::parse(test::SummaryLine(m.w.World()));
  EXPECT_EQ(s["enemiesMet"], nlohmann::json::parse(R"(["Fizzlet", "Lobbard"])"));
  EXPECT_EQ(m.w.LogCount("met Fizzlet"), 1);
  EXPECT_EQ(m.w.LogCount("met Lobbard"), 1);
}

// The moments of the minion's and the bomber's moves as a player sees them; with
// STRIKEBAR_DOCS_DIR set they are written there for the README.
TEST(MinionMatch, MovesAreDrawn) {
  struct Shot {
    const char* enemy;
    const char* routine;
    int32_t skill;
    float after;  // seconds of scaled time after the move starts
    const char* docsName;
  } shots[] = {{"enemies/Fizzlet", "Attack", 2, 2.2f, "kit-minion-hold.png"},
               {"enemies/Fizzlet", "Attack", 0, 1.75f, "kit-minion-acid.png"},
               {"enemies/Lobbard", "Attack", 1, 2.05f, "kit-bomber-volley.png"},
               {"enemies/Lobbard", "SpecialAttack", 0, 1.9f, "kit-bomber-barrage.png"}};
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.docsName);
    MinionArena m(s.enemy);
    ASSERT_TRUE(m.enemy);
    m.enemy->indexOfSkill = s.skill;
    m.enemy->StartRoutine(s.routine);
    const float start = Time::Now();
    while (Time::Now() - start < s.after) m.w.Step();
    SoftwareRenderTarget target{SpriteCatalogue::Global().Sprites(), 960, 540};
    target.Present(m.w.World().GetSystem<RenderSystem>()->BuildDrawList());
    if (const char* dir = std::getenv("STRIKEBAR_DOCS_DIR"); dir && *dir) {
      EXPECT_TRUE(target.Screenshot(std::string(dir) + "/" + s.docsName));
    }
  }
}

}  // namespace
