// The special moves' scripts on a bare fighter: the combo's loop and end, the teleport away and
// back, and the plain dash with its return.
#include <gtest/gtest.h>

#include <string>

#include "fighters/HitImpact.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "skills/MiniSkillCombo.h"
#include "skills/SkillArena.h"
#include "skills/SkillFastMove.h"
#include "skills/VexaBarierSkill.h"

namespace {

using platform::Quat;
using platform::SceneObject;
using platform::Vec3;
using skilltest::Near;

struct Moves : skilltest::SkillArena {
  ~Moves() override { platform::Time::SetScale(1); }
  SceneObject* Spawn(bool right = true) {
    mover = SpawnNamed("skills/Mover", {-6, 2, 0}, right ? Quat{} : Quat::Euler({0, 180, 0}));
    tw.Step();  // its first frame: the combo finds its animation player
    return mover;
  }
  std::string State() { return mover->GetComponent<platform::AnimationPlayer>()->CurrentState(); }
  bool Kinematic() { return mover->GetComponent<platform::Rigidbody2D>()->isKinematic(); }
  SceneObject* mover = nullptr;
};

struct ComboCase {
  const char* name;
  float scale;
};

void PrintTo(const ComboCase& c, std::ostream* os) { *os << c.name; }

struct ComboLoop : Moves, ::testing::WithParamInterface<ComboCase> {};

// The loop lasts skillTime seconds of scaled time: longer in real time when the game is slowed.
TEST_P(ComboLoop, LoopsForItsTimeThenPlaysItsEnd) {
  Spawn();
  platform::Time::SetScale(GetParam().scale);
  mover->GetComponent<game::MiniSkillCombo>()->ChangeToLoop();
  EXPECT_EQ(State(), "Loop");
  const float real = 0.5f / GetParam().scale;
  tw.StepSeconds(real - 0.05f);
  EXPECT_EQ(State(), "Loop");
  tw.StepSeconds(0.1f);
  EXPECT_EQ(State(), "End");
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ComboLoop, ::testing::Values(ComboCase{"Normal", 1}, ComboCase{"Slowed", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Moves, ComboWithoutAnAnimationPlayerSaysSoAndCarriesOn) {
  SceneObject* bare = tw.Create("Bare");
  auto* combo = bare->AddComponent<game::MiniSkillCombo>();
  combo->loopState = "Loop";
  tw.Step();
  combo->ChangeToLoop();
  EXPECT_TRUE(tw.LogContains("MiniSkillCombo on Bare has no AnimationPlayer"));
}

TEST_F(Moves, TeleportGoesAwayWithoutGravityAndComesBackWithAFlash) {
  Spawn();
  mover->GetComponent<game::VexaBarierSkill>()->Teleport();
  EXPECT_TRUE(Near(mover->transform.Position(), {2, 4, 0}));
  EXPECT_TRUE(Kinematic());
  tw.StepSeconds(0.45f);
  EXPECT_TRUE(Near(mover->transform.Position(), {2, 4, 0}));
  EXPECT_EQ(State(), "Idle");
  tw.StepSeconds(0.1f);
  EXPECT_TRUE(Near(mover->transform.Position(), {-6, 2, 0}));
  EXPECT_EQ(State(), "Teleport");
  EXPECT_FALSE(Kinematic());
}

struct DashCase {
  const char* name;
  bool right;
};

void PrintTo(const DashCase& c, std::ostream* os) { *os << c.name; }

struct Dash : Moves, ::testing::WithParamInterface<DashCase> {};

// Along the fighter's own forward, and back to where it started when its animation ends it.
TEST_P(Dash, RunsForwardAndTheFinishPutsItBackOnItsStart) {
  Spawn(GetParam().right);
  auto* dash = mover->GetComponent<game::SkillFastMove>();
  dash->StartMove();
  tw.Step(30);  // half a second at 6 units a second
  const float d = GetParam().right ? 1.0f : -1.0f;
  EXPECT_TRUE(Near(mover->transform.Position(), {-6 + 3 * d, 2, 0}, 1e-3f));
  dash->FinishFastMoveAtk();
  EXPECT_FALSE(dash->isMoving);
  EXPECT_EQ(State(), "Finish");
  EXPECT_TRUE(Near(mover->transform.Position(), {-6, 2, 0}));
  tw.Step(10);
  EXPECT_TRUE(Near(mover->transform.Position(), {-6, 2, 0}));
}

INSTANTIATE_TEST_SUITE_P(Facings, Dash, ::testing::Values(DashCase{"Right", true}, DashCase{"Left", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Moves, DashFinishedWithoutAStartGoesToTheOrigin) {
  Spawn();
  mover->GetComponent<game::SkillFastMove>()->FinishFastMoveAtk();
  EXPECT_TRUE(Near(mover->transform.Position(), {0, 0, 0}));
}

// A landed blow holds both fighters' poses for a few frames; the dash holds with them.
TEST_F(Moves, DashStandsStillWhileAHitHoldsTheFighter) {
  Spawn();
  auto* dash = mover->GetComponent<game::SkillFastMove>();
  dash->StartMove();
  auto* impact = mover->AddComponent<game::HitImpact>();
  impact->Hold(game::HitImpact::STOP);
  tw.Step(3);
  EXPECT_TRUE(Near(mover->transform.Position(), {-6, 2, 0}));
  tw.Step(3);
  EXPECT_GT(mover->transform.Position().x, -6);
}

}  // namespace
