// The multi-bomb's slowed finish in the real match: it slows the game, pause and resume keep it,
// and whatever cuts the move short (a hit, a fall, the fighter switched off, the match left) the
// game runs at full speed again. With STRIKEBAR_DOCS_DIR set it also draws the moves for the docs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "match/GameController.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "skills/MiniBomb.h"
#include "skills/SlowMotion.h"
#include "support/MatchRoster.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

int32_t Ryn() { return test::RosterPlace("fighters/Ryn"); }
int32_t Kira() { return test::RosterPlace("fighters/Kira"); }
int32_t Ashmaw() { return test::PoolPlace("enemies/Ashmaw"); }

struct SlowedArena {
  test::TestWorld w;
  game::PlayerControler* player = nullptr;
  game::EnemyControler* enemy = nullptr;

  SlowedArena(int32_t fighter, int32_t enemyIndex = 0) {
    const test::StagedMatch m = test::StageMatch(w, fighter, enemyIndex);
    player = m.player;
    enemy = m.enemy;
    w.StepSeconds(1.5f);
  }
  ~SlowedArena() { Time::SetScale(1); }

  const std::string& PlayerState() { return player->GetComponent<AnimationPlayer>()->CurrentState(); }
  // Plays the fighter's skill of that name and steps until its slowed part has begun.
  void StartMultiBomb() {
    for (size_t i = 0; i < player->skills.size(); ++i)
      if (player->skills[i] == "MultiBomb") player->indexOfSkill = static_cast<int32_t>(i);
    player->Attack();
    for (int i = 0; i < 300 && !game::SlowMotion::Active(); ++i) w.Step();
  }
  size_t Bombs() {
    size_t n = 0;
    for (SceneObject* r : w.World().Roots())
      if (!r->IsDestroyed() && r->GetComponent<game::MiniBomb>()) ++n;
    return n;
  }
  void Shot(const std::string& name) {
    const char* dir = std::getenv("STRIKEBAR_DOCS_DIR");
    if (!dir || !*dir) return;
    w.Input().SetScreenSize(960, 540);
    SoftwareRenderTarget target{SpriteCatalogue::Global().Sprites(), 960, 540};
    target.Present(w.World().GetSystem<RenderSystem>()->BuildDrawList());
    EXPECT_TRUE(target.Screenshot(std::string(dir) + "/" + name));
  }
};

TEST(SlowedFinish, SlowsTheGameForItsFinishThenPlaysTheFinalPoseAtFullSpeed) {
  SlowedArena m(Ryn());
  ASSERT_TRUE(m.player && m.enemy);
  float health = m.enemy->health;
  m.StartMultiBomb();
  ASSERT_TRUE(game::SlowMotion::Active());
  EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
  EXPECT_EQ(m.Bombs(), 5u);
  bool sawFinal = false;
  for (int i = 0; i < 60 * 4 && !sawFinal; ++i) {
    m.w.Step();
    sawFinal = m.PlayerState() == "Final";
  }
  ASSERT_TRUE(sawFinal);
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f) << "the final pose comes with normal speed";
  m.w.StepSeconds(3);
  EXPECT_FLOAT_EQ(m.enemy->health, health - 20) << "five bombs of 4";
}

// Whatever happens to the move while the game is slowed, the game does not stay slowed.
TEST(SlowedFinish, AMoveCutShortNeverLeavesTheGameSlowed) {
  struct Case {
    const char* name;
    std::function<void(SlowedArena&)> cut;
    float scaleAfter;  // right after the cut and a frame
    bool final;        // the final pose still comes
  } cases[] = {
      {"left to run", [](SlowedArena&) {}, 0.2f, true},
      {"hit", [](SlowedArena& m) { m.player->GetDamage(1); }, 1, false},
      {"killed", [](SlowedArena& m) { m.player->GetDamage(1000); }, 1, false},
      {"switched off", [](SlowedArena& m) { m.player->GetObject().SetActive(false); }, 1, false},
      {"paused", [](SlowedArena&) { game::GameController::Instance->Pause(); }, 0, true},
      {"match left", [](SlowedArena&) { game::GameController::Instance->Replay(); }, 1, false},
  };
  for (const Case& c : cases) {
    SlowedArena m(Ryn());
    ASSERT_TRUE(m.player && m.enemy) << c.name;
    m.StartMultiBomb();
    ASSERT_FLOAT_EQ(Time::Scale(), 0.2f) << c.name;
    m.w.Step(10);
    c.cut(m);
    m.w.Step();
    EXPECT_FLOAT_EQ(Time::Scale(), c.scaleAfter) << c.name;
    if (std::string(c.name) == "paused") {
      m.w.Step(120);  // paused game time does not run the slow down
      game::GameController::Instance->Resume();
      EXPECT_FLOAT_EQ(Time::Scale(), 0.2f) << "resumed into the slow that still runs";
    }
    if (std::string(c.name) == "match left") {
      m.w.Step(3);  // the match scene loads again
      EXPECT_FALSE(game::SlowMotion::Active());
      EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
      continue;
    }
    bool sawFinal = false;
    for (int i = 0; i < 60 * 5; ++i) {
      m.w.Step();
      sawFinal = sawFinal || (m.player->GetObject().ActiveSelf() && m.PlayerState() == "Final");
    }
    EXPECT_EQ(sawFinal, c.final) << c.name;
    EXPECT_FALSE(game::SlowMotion::Active()) << c.name;
    // 1 in play; 0 once a killed fighter's match is over.
    bool over = game::GameController::Instance->GSM->gameState == game::GameState::GameOver;
    EXPECT_FLOAT_EQ(Time::Scale(), over ? 0.0f : 1.0f) << c.name;
  }
}

// An enemy's slowed special that its fall cuts short gives the game its full speed back at once.
TEST(SlowedFinish, AnEnemysSlowedSpecialCutByItsFallEndsTheSlow) {
  SlowedArena m(Ryn(), Ashmaw());
  ASSERT_TRUE(m.player && m.enemy);
  m.enemy->StartRoutine("SpecialAttack");
  for (int i = 0; i < 300 && !game::SlowMotion::Active(); ++i) m.w.Step();
  ASSERT_FLOAT_EQ(Time::Scale(), 0.2f);
  m.enemy->GetDamage(1000);
  m.w.Step();
  EXPECT_FALSE(game::SlowMotion::Active());
  EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
}

// A slow is ended by the state that began it: one that left it to a later state would be cut
// short as soon as that state came. The multi-bomb ends its own by its routine.
TEST(SlowedFinish, EveryStateThatSlowsTheGameEndsTheSlowItself) {
  test::TestWorld w;
  for (const char* folder : {"fighters", "enemies"}) {
    for (const auto& entry : std::filesystem::directory_iterator(test::TestWorld::AssetsDir() + "/anims/" + folder)) {
      std::ifstream in(entry.path());
      nlohmann::json clip = nlohmann::json::parse(in);
      for (auto& [name, state] : clip["states"].items()) {
        bool slows = false, ends = false;
        for (auto& e : state.value("events", nlohmann::json::array())) {
          slows = slows || e["operation"] == "SlowTimeScale";
          ends = ends || e["operation"] == "NormalTimeScale";
        }
        EXPECT_TRUE(!slows || ends) << entry.path().filename() << " state " << name;
      }
    }
  }
}

// Not a check: frames of the moves for the README (written only with STRIKEBAR_DOCS_DIR).
TEST(SlowedFinish, DrawsTheMovesForTheDocs) {
  if (!std::getenv("STRIKEBAR_DOCS_DIR")) GTEST_SKIP() << "set STRIKEBAR_DOCS_DIR to draw them";
  {
    SlowedArena m(Ryn());
    m.StartMultiBomb();
    m.w.StepSeconds(0.4f);  // real seconds: the bombs hover, the first home in
    m.Shot("kit-ryn-multibomb.png");
  }
  {
    SlowedArena m(Kira());
    m.player->indexOfSkill = 2;
    m.player->Attack();
    m.w.StepSeconds(0.45f + 0.4f + 0.2f);
    m.Shot("kit-ryn-multiblast.png");
  }
  {
    SlowedArena m(Ryn(), Ashmaw());
    m.enemy->indexOfSkill = 0;
    m.enemy->StartRoutine("Attack");
    m.w.StepSeconds(1 + 0.45f + 0.15f);
    m.Shot("kit-ryn-ashmaw.png");
  }
}

}  // namespace
