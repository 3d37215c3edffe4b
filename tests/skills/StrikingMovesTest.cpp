// The special moves on a small arena: the body part that clings and explodes, the stretching leg,
// the striking dash and the two jump helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "skills/DolmarTeleportHelper.h"
#include "skills/GormBodyPart.h"
#include "skills/GormFastMoveAtk.h"
#include "skills/GormLeg.h"
#include "skills/RamziSkillHelper.h"
#include "skills/SkillArena.h"

namespace {

using platform::Quat;
using platform::Ref;
using platform::SceneObject;
using platform::Vec3;
using skilltest::Near;

using Sounds = std::vector<std::string>;

// The arena with a fighter-like enemy the moves can aim at: the shared enemy instance, with an
// animation player and a recorder of the damage it is sent. Its own script ignores hits.
struct SpecialMoves : skilltest::SkillArena {
  SceneObject* target = nullptr;

  SpecialMoves() {
    target = MakeActor("Target", "Enemy", {3, -2, 0}, true);
    auto* enemy = target->AddComponent<game::EnemyControler>();
    enemy->canGetHit = false;
    W().FinishConstruction(target);
    Mixer().ClearPlays();
  }

  // An object built as a template would be: components first, hooks when finished.
  SceneObject* MakeActor(const std::string& name, const std::string& tag, Vec3 at, bool facingLeft) {
    SceneObject* o = tw.Create(name);
    W().BeginConstruction(o);
    o->tag = tag;
    o->transform.SetPosition(at);
    if (facingLeft) o->transform.SetRotation(Quat::Euler({0, 180, 0}));
    auto* anim = o->AddComponent<platform::AnimationPlayer>();
    anim->clip.name = "skills/StrikingMoves";
    anim->clip.clip = platform::AnimationLibrary::Global().Get("skills/StrikingMoves");
    o->AddComponent<skilltest::DamageRecorder>();
    return o;
  }

  std::vector<float>& TargetHits() { return target->GetComponent<skilltest::DamageRecorder>()->hits; }
  std::string StateOf(SceneObject* o) { return o->GetComponent<platform::AnimationPlayer>()->CurrentState(); }
};

// --- the body part ---

struct Flight {
  const char* name;
  Vec3 enemyMovesTo;  // while the part flies; the start place when unchanged
  Vec3 clingsAt;
};

void PrintTo(const Flight& f, std::ostream* os) { *os << f.name; }

struct BodyPartFlight : SpecialMoves, ::testing::WithParamInterface<Flight> {};

TEST_P(BodyPartFlight, FliesToWhereTheEnemyStoodClingsToWhereItIsAndExplodesAfterTheDelay) {
  const Flight& f = GetParam();
  // From 3 units left of the aim point (3, -0.5): half a second of flight at 6 units/s.
  auto* part = SpawnSkill<game::GormBodyPart>("skills/BodyPart", {0, -0.5f, 0});
  Ref<SceneObject> alive(&part->Object());
  tw.Step();
  EXPECT_TRUE(Near(Vec3{part->TargetPoint().x, part->TargetPoint().y, 0}, {3, -0.5f, 0}));
  target->transform.SetPosition(f.enemyMovesTo);
  tw.StepSeconds(0.25f);
  EXPECT_FALSE(part->HasTarget());
  EXPECT_NEAR(part->GetTransform().Position().y, -0.5f, 1e-4f) << "it keeps to the old aim";
  tw.StepSeconds(0.3f);
  ASSERT_TRUE(part->HasTarget());
  EXPECT_TRUE(Near(part->GetTransform().Position(), f.clingsAt));
  EXPECT_EQ(StateOf(&part->Object()), "Target");
  EXPECT_EQ(StateOf(target), "Damaged");
  EXPECT_EQ(PlayedClips(), Sounds{"ligntingcharge"}) << "the Target state charges by name";
  EXPECT_TRUE(TargetHits().empty()) << "nothing lands before the delay";

  // It does not follow the enemy once clinging, and strikes without any contact.
  target->transform.SetPosition({6, -2, 0});
  tw.StepSeconds(0.45f);
  EXPECT_TRUE(TargetHits().empty());
  EXPECT_TRUE(Near(part->GetTransform().Position(), f.clingsAt));
  tw.StepSeconds(0.1f);
  EXPECT_EQ(TargetHits(), std::vector<float>{9});
  EXPECT_EQ(RootsNamed("Boom2").size(), 1u) << "the explosion on the enemy's side";
  EXPECT_EQ(PlayedClips(), (Sounds{"ligntingcharge", "miniExplosion"}));
  ExpectRemoved(alive, "the body part");
}

INSTANTIATE_TEST_SUITE_P(
    BodyPart, BodyPartFlight,
    ::testing::Values(Flight{"EnemyStill", {3, -2, 0}, {3, -0.5f, 0}},
                      Flight{"EnemyMovedMeanwhile", {4, -1, 0}, {4, 0.5f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialMoves, ABodyPartWithNoEnemyToFlyToRemovesItself) {
  game::EnemyControler::instance.Reset();
  Ref<SceneObject> alive(&SpawnSkill<game::GormBodyPart>("skills/BodyPart", {0, 0, 0})->Object());
  tw.StepSeconds(2);
  ExpectRemoved(alive, "the body part");
  EXPECT_TRUE(TargetHits().empty());
}

// --- the leg ---

struct Kick {
  const char* name;
  bool isSkillOfEnemy;
  const char* touches;  // "Enemy" or "Player", both at y 0
  bool strikes;
  const char* effect;
};

void PrintTo(const Kick& k, std::ostream* os) { *os << k.name; }

struct LegKick : SpecialMoves, ::testing::WithParamInterface<Kick> {};

TEST_P(LegKick, StrikesOnlyTheOtherSideWithTheHitSoundAndStaysOut) {
  const Kick& k = GetParam();
  bool towardEnemy = std::string(k.touches) == "Enemy";
  // One step short of the touched fighter's box (x 2.5..3.5 or -3.5..-2.5).
  auto* leg = SpawnSkill<game::GormLeg>("skills/Leg", {towardEnemy ? 1.5f : -1.5f, 0, 0});
  leg->isSkillOfEnemy = k.isSkillOfEnemy;
  leg->deltaXMove = towardEnemy ? 1 : -1;
  Ref<SceneObject> alive(&leg->Object());
  tw.StepSeconds(0.5f);
  EXPECT_TRUE(Near(leg->GetTransform().Position(), {towardEnemy ? 1.5f : -1.5f, 0, 0})) << "it never flies";
  EXPECT_TRUE(EnemyHits().empty() && PlayerHits().empty());

  leg->Move();
  tw.StepSeconds(0.1f);
  std::vector<float>& hits = towardEnemy ? EnemyHits() : PlayerHits();
  if (!k.strikes) {
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(Explosions(), 0u);
    EXPECT_TRUE(PlayedClips().empty());
    return;
  }
  EXPECT_EQ(hits, std::vector<float>{7});
  EXPECT_EQ(RootsNamed(k.effect).size(), 1u);
  EXPECT_EQ(PlayedClips(), Sounds{"hit1"}) << "the hit sound, whatever hasExplosionSound says";
  ASSERT_TRUE(alive) << "a kick that lands does not end the leg";

  // Drawn back out of the box and in again: a second strike.
  leg->deltaXMove = -leg->deltaXMove;
  leg->Move();
  leg->Move();
  tw.StepSeconds(0.1f);
  leg->deltaXMove = -leg->deltaXMove;
  leg->Move();
  leg->Move();
  tw.StepSeconds(0.1f);
  EXPECT_EQ(hits, (std::vector<float>{7, 7}));
}

INSTANTIATE_TEST_SUITE_P(
    Leg, LegKick,
    ::testing::Values(Kick{"PlayersLegOnEnemy", false, "Enemy", true, "Boom5"},
                      Kick{"PlayersLegOnPlayer", false, "Player", false, ""},
                      Kick{"EnemysLegOnPlayer", true, "Player", true, "Boom5"},
                      Kick{"EnemysLegOnEnemy", true, "Enemy", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpecialMoves, TheLegMovesByItsStepOnThePlaneAndLeavingTheViewRemovesIt) {
  auto* leg = SpawnSkill<game::GormLeg>("skills/Leg", {0, 0.5f, 2});
  leg->deltaXMove = 2.5f;
  leg->Move();
  EXPECT_TRUE(Near(leg->GetTransform().Position(), {2.5f, 0.5f, 0}));
  Ref<SceneObject> alive(&leg->Object());
  leg->OnLeaveView();
  tw.Step();
  ExpectRemoved(alive, "the leg out of view");
}

// --- the dash ---

struct DashArena : SpecialMoves {
  game::GormFastMoveAtk* dash = nullptr;

  // A dasher at x with its ray origin half a unit ahead; it comes home to x -2.
  game::GormFastMoveAtk* MakeDasher(float x, bool facingLeft, float speed, float rayLength) {
    SceneObject* o = MakeActor("Dasher", "Player", {x, 0, 0}, facingLeft);
    SceneObject* origin = tw.Create("RayOrigin", o);
    origin->transform.SetLocalPosition({0.5f, 0, 0});
    dash = o->AddComponent<game::GormFastMoveAtk>();
    dash->fastMoveSpeed = speed;
    dash->rayLength = rayLength;
    dash->atkDamage = 4;
    dash->rayOrigion = origin;
    dash->origionalX = -2;
    dash->timeBefore = 0.25f;
    W().FinishConstruction(o);
    return dash;
  }
  float X() { return dash->GetTransform().Position().x; }
};

TEST_F(DashArena, StrikesEveryFrameTheRayMeetsTheEnemyBacksOffThenComesHomeByTeleport) {
  // The ray starts 0.3 inside the enemy's box (x 2.5..3.5): backing off at 4 units/s leaves it
  // after five frames.
  MakeDasher(0, false, 0, 2.3f);
  dash->EnableFastMove();
  EXPECT_TRUE(dash->isMoving);
  tw.Step();
  EXPECT_FLOAT_EQ(dash->movingSpeed, game::GormFastMoveAtk::BACK_OFF_SPEED);
  tw.Step(7);
  EXPECT_EQ(EnemyHits(), std::vector<float>(5, 4)) << "one strike for each frame the ray met it";
  EXPECT_EQ(RootsNamed("Boom5").size(), 5u);
  EXPECT_EQ(PlayedClips(), Sounds(5, "hit1"));
  EXPECT_NEAR(X(), -7 * 4 * test::TestWorld::STEP, 1e-3f) << "backing off along its own forward axis";
  EXPECT_TRUE(dash->isMoving);

  // Every strike started a return; the first brings it home, the others do the same again.
  tw.StepSeconds(0.25f);
  EXPECT_FALSE(dash->isMoving);
  EXPECT_FLOAT_EQ(X(), -2);
  EXPECT_EQ(StateOf(&dash->Object()), "Teleport");
  tw.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(X(), -2);
  EXPECT_EQ(EnemyHits().size(), 5u);
}

TEST_F(DashArena, AFighterFacingLeftDashesLeftWhileItsRayLooksRight) {
  // It stands left of the enemy facing away from it: its ray still finds the enemy.
  MakeDasher(1, true, 3, 2.3f);
  float start = X();
  dash->EnableFastMove();
  tw.Step();
  EXPECT_NEAR(X(), start - 3 * test::TestWorld::STEP, 1e-4f);
  EXPECT_EQ(EnemyHits().size(), 1u);
  // Backing off moves it toward its back, right here, so the ray keeps meeting the enemy.
  tw.Step(3);
  EXPECT_NEAR(X(), start - 3 * test::TestWorld::STEP + 3 * 4 * test::TestWorld::STEP, 1e-4f);
  EXPECT_EQ(EnemyHits().size(), 4u);
}

TEST_F(DashArena, EnablingTheDashAgainWhileBackingOffRestoresItsSpeed) {
  MakeDasher(0, false, 6, 2.3f);
  dash->EnableFastMove();
  tw.Step();
  ASSERT_FLOAT_EQ(dash->movingSpeed, game::GormFastMoveAtk::BACK_OFF_SPEED);
  dash->EnableFastMove();
  EXPECT_FLOAT_EQ(dash->movingSpeed, 6);
  EXPECT_TRUE(dash->isMoving);
}

TEST_F(DashArena, APausedGameStrikesNoMoreAndADashThatMetNobodyComesHomeAtItsEnd) {
  MakeDasher(0, false, 0, 2.3f);
  dash->EnableFastMove();
  tw.Step();
  ASSERT_EQ(EnemyHits().size(), 1u);
  platform::Time::SetScale(0);
  tw.Step(30);
  EXPECT_EQ(EnemyHits().size(), 1u) << "frames without game time are no steps of the dash";
  platform::Time::SetScale(1);
  // After a strike the end of the animation leaves the return to its routine.
  dash->CancelFastMove();
  EXPECT_TRUE(dash->isMoving);

  // Aimed at nobody: it would run on out of the arena.
  MakeDasher(0, false, 8, 0.5f);
  dash->GetTransform().SetPosition({0, 5, 0});
  dash->EnableFastMove();
  tw.StepSeconds(0.5f);
  EXPECT_GT(X(), 3);
  dash->CancelFastMove();
  EXPECT_FALSE(dash->isMoving);
  EXPECT_FLOAT_EQ(X(), -2);
  EXPECT_EQ(StateOf(&dash->Object()), "Teleport");
}

// --- the jump helpers ---

struct Jumps {
  const char* name;
  void (*jump)(SceneObject&);
  void (*back)(SceneObject&);
};

void PrintTo(const Jumps& j, std::ostream* os) { *os << j.name; }

struct JumpHelper : SpecialMoves, ::testing::WithParamInterface<Jumps> {
  SceneObject* MakeJumper() {
    SceneObject* o = MakeActor("Jumper", "Player", {-4, -2, 0}, false);
    o->AddComponent<platform::Rigidbody2D>()->SetVelocity({0, -3});
    auto* ramzi = o->AddComponent<game::RamziSkillHelper>();
    auto* dolmar = o->AddComponent<game::DolmarTeleportHelper>();
    ramzi->deltaX = dolmar->deltaX = 6;
    ramzi->deltaY = dolmar->deltaY = 3.5f;
    W().FinishConstruction(o);
    return o;
  }
};

TEST_P(JumpHelper, JumpsByTheOffsetAndBackWithTheBodyHeldKinematic) {
  SceneObject* o = MakeJumper();
  auto* body = o->GetComponent<platform::Rigidbody2D>();
  o->transform.SetPosition({-4, -2, 1});
  GetParam().jump(*o);
  EXPECT_TRUE(Near(o->transform.Position(), {2, 1.5f, 0}));
  EXPECT_TRUE(body->isKinematic());
  tw.StepSeconds(0.5f);
  EXPECT_TRUE(Near(o->transform.Position(), {2, 1.5f, 0})) << "it hangs there: no gravity, no drift";

  GetParam().back(*o);
  EXPECT_TRUE(Near(o->transform.Position(), {-4, -2, 0}));
  EXPECT_TRUE(body->isKinematic());

  GetParam().jump(*o);
  GetParam().jump(*o);
  GetParam().back(*o);
  EXPECT_TRUE(Near(o->transform.Position(), {2, 1.5f, 0})) << "two jumps and one return";
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, JumpHelper,
    ::testing::Values(
        Jumps{"Leap", [](SceneObject& o) { o.GetComponent<game::RamziSkillHelper>()->JumpToPosition(); },
              [](SceneObject& o) { o.GetComponent<game::RamziSkillHelper>()->JumpToStartPosition(); }},
        Jumps{"Blink", [](SceneObject& o) { o.GetComponent<game::DolmarTeleportHelper>()->DolmarJumpToPosition(); },
              [](SceneObject& o) { o.GetComponent<game::DolmarTeleportHelper>()->DolmarJumpToStartPosition(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
