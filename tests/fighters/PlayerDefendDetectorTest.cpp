// The fighter's own defence: which objects on its ray set it off, the quiet time after each
// detection, and the tag it wears while its teleport lets enemy skills pass.
#include <gtest/gtest.h>

#include <string>

#include "fighters/PlayerDefendDetector.h"
#include "platform/anim/AnimationPlayer.h"
#include "skills/SkillArena.h"
#include "skills/SkillObject.h"

namespace {

using platform::SceneObject;

struct Detector : skilltest::SkillArena {
  Detector() {
    fighter = SpawnNamed("skills/Mover", {-6, 2, 0});
    detector = fighter->GetComponent<game::PlayerDefendDetector>();
    tw.Step();
  }
  std::string State() { return fighter->GetComponent<platform::AnimationPlayer>()->CurrentState(); }
  void Rest() { fighter->GetComponent<platform::AnimationPlayer>()->Play("Idle"); }
  // A still object on the ray, 3 units in front of the fighter.
  SceneObject* OnTheRay(const std::string& tag, int skillSide) {
    SceneObject* o = tw.Create("Incoming");
    o->tag = tag;
    o->transform.SetPosition({-3, 2, 0});
    o->AddComponent<platform::BoxCollider2D>()->size = {0.5f, 0.5f};
    if (skillSide >= 0) o->AddComponent<game::SkillObject>()->isSkillOfEnemy = skillSide == 1;
    return o;
  }
  SceneObject* fighter = nullptr;
  game::PlayerDefendDetector* detector = nullptr;
};

struct Incoming {
  const char* name;
  const char* tag;
  int skillSide;  // -1 no SkillObject, 0 the player's, 1 the enemy's
  bool setsOff;
};

void PrintTo(const Incoming& c, std::ostream* os) { *os << c.name; }

struct DetectorSees : Detector, ::testing::WithParamInterface<Incoming> {};

TEST_P(DetectorSees, OnlyEnemyProjectilesSetItOff) {
  const Incoming& c = GetParam();
  OnTheRay(c.tag, c.skillSide);
  tw.Step();
  EXPECT_EQ(State(), c.setsOff ? "Dodge" : "Idle");
}

INSTANTIATE_TEST_SUITE_P(Objects, DetectorSees,
                         ::testing::Values(Incoming{"EnemysSkillObject", "Skill", 1, true},
                                           Incoming{"TaggedSkillEnemy", "SkillEnemy", -1, true},
                                           Incoming{"PlayersOwnProjectile", "Skill", 0, false},
                                           Incoming{"SkillTagWithoutSkillObject", "Skill", -1, false},
                                           Incoming{"TheEnemyFighter", "Enemy", -1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Detector, StaysQuietForItsDelayAfterEachDetectionEvenWhenTheDrawFails) {
  SceneObject* first = OnTheRay("SkillEnemy", -1);
  tw.Step();
  ASSERT_EQ(State(), "Dodge");
  Rest();
  tw.World().Destroy(first);
  OnTheRay("SkillEnemy", -1);
  tw.StepSeconds(0.9f);
  EXPECT_EQ(State(), "Idle") << "a second projectile within the quiet second is not drawn for";
  tw.StepSeconds(0.2f);
  EXPECT_EQ(State(), "Dodge") << "once the quiet second is over it is";

  // A chance of 0: it still sees projectiles and goes quiet, but never defends.
  Rest();
  detector->percentUseSpecial = 0;
  tw.StepSeconds(1.1f);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(Detector, TheTeleportWearsItsOwnTagUntilItReturnsToRest) {
  detector->ChangeTag();
  EXPECT_EQ(fighter->tag, "Teleporting");
  detector->StartRoutine("ReturnIdleAfterTeleport");
  fighter->GetComponent<platform::AnimationPlayer>()->Play("Dodge");
  tw.StepSeconds(0.75f);
  EXPECT_EQ(fighter->tag, "Teleporting");
  tw.StepSeconds(0.1f);
  EXPECT_EQ(fighter->tag, "Player");
  EXPECT_EQ(State(), "Idle");
}

// Enemy skills look for "Player": while teleporting one passes, after it the next one lands.
TEST_F(Detector, AnEnemyProjectilePassesTheTeleportingFighterAndTheNextOneHits) {
  auto shoot = [&] {
    auto* shot = SpawnSkill<game::SkillObject>("skills/Shot", {-3, 2, 0});
    shot->isSkillOfEnemy = true;
    shot->moveSpeedX = -8;
    shot->moveSpeedY = 0;
    shot->damage = 5;
  };
  auto* hits = fighter->AddComponent<skilltest::DamageRecorder>();
  detector->percentUseSpecial = 0;  // the tag alone decides here
  detector->ChangeTag();
  shoot();
  tw.StepSeconds(1);
  EXPECT_TRUE(hits->hits.empty());
  fighter->tag = "Player";
  shoot();
  tw.StepSeconds(1);
  EXPECT_EQ(hits->hits, std::vector<float>{5});
}

}  // namespace
