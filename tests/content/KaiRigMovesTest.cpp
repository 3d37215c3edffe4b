// The Kai rig's moves in the real match scene: each special lands and leaves its fighter home, at
// rest, with exactly one next exchange; the dodging fighters hand every enemy skill's turn back
// once; and the beam grows by the time scale through its slow motion and a pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/MatchStats.h"
#include "content/KaiRigMatch.h"
#include "fighters/AndroidEnemy.h"
#include "fighters/DefendEnemy.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "fighters/PlayerDefendDetector.h"
#include "fighters/TeleportEnemy.h"
#include "match/EnemySpawner.h"
#include "match/GameController.h"
#include "match/PlayerSpawner.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/Prefs.h"
#include "skills/VeltoSkillObject.h"

using namespace platform;

namespace {

using kaitest::HOME_X;
using kaitest::Match;

struct Special {
  const char* fighter;
  const char* move;
};

void PrintTo(const Special& s, std::ostream* os) { *os << s.fighter << "_" << s.move; }

struct KaiRigSpecial : ::testing::TestWithParam<Special> {};

TEST_P(KaiRigSpecial, LandsAndLeavesItsFighterHomeAtRestWithOneNextExchange) {
  Match m(std::string("fighters/") + GetParam().fighter, 0);
  ASSERT_TRUE(m.player && m.enemy);
  ASSERT_EQ(m.player->skills.back(), GetParam().move);
  if (auto* d = m.player->GetComponent<game::PlayerDefendDetector>()) d->percentUseSpecial = 0;
  const int32_t exchanges = game::MatchStats::exchanges;
  const float health = m.enemy->health;
  m.player->indexOfSkill = static_cast<int32_t>(m.player->skills.size()) - 1;
  m.player->Attack();
  m.w.StepSeconds(7);
  EXPECT_LT(m.enemy->health, health);
  EXPECT_EQ(game::MatchStats::exchanges, exchanges + 1);
  EXPECT_NEAR(m.player->GetTransform().Position().x, HOME_X, 0.05f);
  EXPECT_EQ(m.State(), "Idle");
  EXPECT_FALSE(m.player->isUsingSkill);
  EXPECT_FALSE(m.player->GetComponent<Rigidbody2D>()->isKinematic());
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Specials, KaiRigSpecial,
                         ::testing::Values(Special{"Kai", "SpiritBeam"}, Special{"Hiro", "SpiritBeam"},
                                           Special{"Zane", "SpiritBeam"}, Special{"Rook", "FlurryCombo"},
                                           Special{"Vega", "FlurryCombo"}, Special{"Sora", "PhaseStrike"},
                                           Special{"Tempest", "DashStrike"}),
                         [](const auto& info) { return std::string(info.param.fighter) + "_" + info.param.move; });

// Whatever an enemy throws at a fighter that always dodges, the turn comes back exactly once and
// the fighter wears its own tag again. One case per dodging fighter, so the two run side by side.
class KaiRigDodgeAll : public ::testing::TestWithParam<const char*> {};

TEST_P(KaiRigDodgeAll, EveryEnemySkillHandsTheTurnBackOnce) {
  const char* fighter = GetParam();
  std::vector<std::string> enemies = Match::Enemies();
  ASSERT_FALSE(enemies.empty());
  int dodged = 0, hitAfterBlink = 0;
  for (int32_t e = 0; e < static_cast<int32_t>(enemies.size()); ++e) {
    size_t skills = 0;
    for (size_t k = 0; k == 0 || k <= skills; ++k) {
      Match m(fighter, e);
      ASSERT_TRUE(m.player && m.enemy);
      m.player->GetComponent<game::PlayerDefendDetector>()->percentUseSpecial = 1;
      skills = m.enemy->skills.size();
      const bool special = k == skills;
      const std::string what = std::string(fighter) + " against " + enemies[static_cast<size_t>(e)] + "'s " +
                               (special ? m.enemy->specialSkillName : m.enemy->skills[k]);
      if (!special) m.enemy->indexOfSkill = static_cast<int32_t>(k);
      const int32_t exchanges = game::MatchStats::exchanges;
      const float health = m.player->health;
      const size_t logBefore = Log::Lines().size();
      m.enemy->StartRoutine(special ? "SpecialAttack" : "Attack");
      m.w.StepSeconds(8);
      bool dodge = false;
      const auto& lines = Log::Lines();
      for (size_t i = logBefore; i < lines.size(); ++i) dodge = dodge || lines[i].find("dodges") != std::string::npos;
      dodged += dodge;
      EXPECT_EQ(game::MatchStats::exchanges, exchanges + 1) << what;
      EXPECT_EQ(m.player->GetObject().tag, "Player") << what;
      EXPECT_EQ(m.State(), "Idle") << what;
      // A strike of several hits may still land a later one after the blink (the leg's second
      // kick); a dodged projectile dealing nothing is the detector's own test.
      if (dodge && m.player->health < health) ++hitAfterBlink;
    }
  }
  EXPECT_GT(dodged, 0) << fighter << " never dodged an enemy projectile";
  EXPECT_LT(hitAfterBlink, dodged) << "every blink of " << fighter << " was followed by a hit";
}

INSTANTIATE_TEST_SUITE_P(KaiRigDodge, KaiRigDodgeAll, ::testing::Values("fighters/Zane", "fighters/Sora"),
                         [](const auto& info) { return std::string(info.param).substr(9); });

// The blink hands the turn back itself, so a fighter that has it handed back already, or that
// is busy with its own skill, lets the projectile come: a second hand-back would open two exchanges.
TEST(KaiRigDodge, NoBlinkForAFallenDefendingStunnedOrStrikingFighter) {
  struct Busy {
    const char* name;
    bool game::PlayerControler::*flag;
  } cases[] = {{"fallen", &game::PlayerControler::isDie},
               {"defending", &game::PlayerControler::isDefend},
               {"stunned", &game::PlayerControler::isStun},
               {"striking", &game::PlayerControler::isUsingSkill}};
  for (const Busy& c : cases) {
    Match m("fighters/Zane", 1);  // the laser burst flies along the ray
    ASSERT_TRUE(m.player && m.enemy);
    m.player->GetComponent<game::PlayerDefendDetector>()->percentUseSpecial = 1;
    m.player->*c.flag = true;
    m.player->stunCooldown = 100;
    m.enemy->indexOfSkill = 0;
    const size_t logBefore = Log::Lines().size();
    m.enemy->StartRoutine("Attack");
    m.w.StepSeconds(3);
    bool dodge = false;
    for (size_t i = logBefore; i < Log::Lines().size(); ++i)
      dodge = dodge || Log::Lines()[i].find("dodges") != std::string::npos;
    EXPECT_FALSE(dodge) << c.name;
    EXPECT_NE(m.State(), "TeleportDodge") << c.name;
  }
}

// Per frame by the time scale: slowed for the skill's slow motion, still while paused.
TEST(KaiRigBeam, GrowsByTheTimeScaleThroughItsSlowMotionAndAPause) {
  Match m("fighters/Kai", 0);
  ASSERT_TRUE(m.player && m.enemy);
  m.player->indexOfSkill = 2;
  m.player->Attack();
  game::VeltoSkillObject* beam = nullptr;
  for (int i = 0; i < 300 && !beam; ++i) {
    m.w.Step();
    for (SceneObject* r : m.w.World().Roots())
      if (auto* b = r->GetComponentInChildren<game::VeltoSkillObject>(); b && !r->IsDestroyed()) beam = b;
  }
  ASSERT_NE(beam, nullptr);
  Ref<game::VeltoSkillObject> alive(beam);
  bool slowed = false, paused = false;
  const float health = m.enemy->health;
  for (int frame = 0; frame < 400 && alive; ++frame) {
    if (frame == 10) game::GameController::Instance->Pause();
    if (frame == 40) game::GameController::Instance->Resume();
    const float size = beam->currentSize, scale = Time::Scale();
    slowed = slowed || (scale > 0 && scale < 1);
    paused = paused || scale == 0;
    m.w.Step();
    if (!alive) break;
    EXPECT_NEAR(beam->currentSize - size, beam->speed * scale, 1e-4f) << "frame " << frame;
  }
  EXPECT_TRUE(slowed && paused);
  EXPECT_FALSE(alive);
  EXPECT_FLOAT_EQ(m.enemy->health, health - 22);
}

}  // namespace
