// The player's fighter: skill rotation and the test key, hits, stun and the next round, the
// defence window, one death, the close-combat ray and the end of a skill after a kill.
#include <gtest/gtest.h>

#include <functional>

#include "fighters/FighterTestSupport.h"

using namespace fightertest;
using game::GameController;
using game::PlayerControler;

namespace {

// Drives one player fighter through its public calls, named routines and messages, then moves time
// forward and reads the outcome. Start makes the bars first and the player second, so the bar
// exists when the player's first frame fills it. Settings go in through the setUp callback, ahead
// of that frame. Results are read from the animation state, the fighter's own fields, the bar, and
// `links`, which records outgoing calls with their time and the mode at that moment.
struct PlayerTest : FighterFixture {
  PlayerControler* p = nullptr;
  template <class SetUp>
  void Start(SetUp setUp) {
    MakeBars();
    p = MakePlayer(setUp);
    tw.Step();  // first frame: the maximum health and the full bar
  }
  void Start() {
    Start([](PlayerControler&) {});
  }
};

TEST_F(PlayerTest, HitsOnTheBarPlayTheSkillsInTurnAfterTheDelay) {
  Start();
  std::vector<std::string> played;
  // Four attacks for three skills, so the last one shows the rotation wrapping back to Skill0.
  for (int i = 0; i < 4; ++i) {
    p->Attack();
    double asked = Now();
    double at = StepUntil([&] { return State(p) != "Idle"; });
    EXPECT_NEAR(at - asked, 0.5, 0.02) << "delayBeforeAtk";
    EXPECT_TRUE(p->isUsingSkill);
    played.push_back(State(p));
    // The next attack is asked for only after the flag has dropped, so each delay is measured from
    // rest.
    StepUntil([&] { return !p->isUsingSkill; });  // the skill's end event returns to rest
    EXPECT_EQ(State(p), "Idle");
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Skill0", "Skill1", "Skill2", "Skill0"}));
  EXPECT_EQ(links.Count("NextRound"), 0) << "a skill that kills nobody leaves the round to the enemy";
}

TEST_F(PlayerTest, TheTrainingStartsTheSameDelayedSkillByName) {
  Start();
  p->StartRoutine("Attack");
  // 0.4 s falls short of the 0.5 s delay, and the further 0.2 s passes it.
  tw.StepSeconds(0.4f);
  EXPECT_EQ(State(p), "Idle");
  tw.StepSeconds(0.2f);
  EXPECT_EQ(State(p), "Skill0");
}

TEST_F(PlayerTest, TheSpaceKeyPlaysTheNextSkillOrReplaysTheTestSkill) {
  struct Case {
    bool testMode;
    std::vector<std::string> played;
    int32_t indexAfter;
  } cases[] = {{false, {"Skill0", "Skill1", "Skill2"}, 0}, {true, {"Skill1", "Skill1", "Skill1"}, 0}};
  tw.Input().SetDevKeys(true);
  for (const auto& c : cases) {
    PlayerControler* q = MakeFighter<PlayerControler>("P", "Player", {}, false, [&](PlayerControler& f) {
      f.skills = {"Skill0", "Skill1", "Skill2"};
      f.isTestMode = c.testMode;
      f.currentTestSkill = 1;
    });
    tw.Step();
    std::vector<std::string> played;
    for (int i = 0; i < 3; ++i) {
      tw.PressKey(platform::Key::Space);
      tw.Step();
      played.push_back(State(q));
      // Puts only the animation back to rest, so the next press shows up as a new state. The
      // skill's end event does not run, which is why isUsingSkill is still set after the normal
      // row.
      q->animator->Play("Idle");
    }
    EXPECT_EQ(played, c.played) << "test mode " << c.testMode;
    EXPECT_EQ(q->indexOfSkill, c.indexAfter);
    // A test-mode replay does not mark a skill as in use.
    EXPECT_EQ(q->isUsingSkill, !c.testMode);
    W().Destroy(&q->GetObject());
  }
}

TEST_F(PlayerTest, TheTestKeyNeedsDevKeys) {
  Start();
  tw.PressKey(platform::Key::Space);
  tw.Step();
  EXPECT_EQ(State(p), "Idle");
}

TEST_F(PlayerTest, AHitSubtractsShowsTheFractionAndStuns) {
  // A stun length above zero is needed here, since without one the stun would be over after the
  // step below.
  Start([](PlayerControler& f) { f.MAX_STUN_COOLDOWN = 0.5f; });
  EXPECT_FLOAT_EQ(PlayerBar(), 1);
  EXPECT_EQ(p->GetObject().SendMessage("GetDamage", 30.0f), 1);
  EXPECT_FLOAT_EQ(p->health, 70);
  // The bar shows health over maximum: 100 - 30 = 70, so 0.7. The direct damage of 20 below then
  // leaves 50, so 0.5.
  EXPECT_FLOAT_EQ(PlayerBar(), 0.7f);
  EXPECT_TRUE(p->isStun);
  EXPECT_FLOAT_EQ(p->stunCooldown, 0.5f);
  tw.Step();
  EXPECT_EQ(State(p), "Damaged");
  p->GetDirectlyDamaged(20);
  EXPECT_FLOAT_EQ(PlayerBar(), 0.5f);
}

TEST_F(PlayerTest, EachHitRestartsTheStunAndTheRoundFollowsItsEnd) {
  Start([](PlayerControler& f) {
    f.MAX_STUN_COOLDOWN = 0.5f;
    f.nextRoundDelay = 0.75f;
  });
  // Starts from the defence mode so that the switch to attack is visible when the round opens.
  links.mode = game::MODE_DEF;
  p->GetDamage(10);
  tw.StepSeconds(0.2f);
  p->GetDamage(10);
  double second = Now();
  double idle = StepUntil([&] { return !p->isStun; });
  // The stun counts from the second hit: hits at 0 and 0.2 s end it at about 0.7 s, and the round
  // follows 0.75 s later, at about 1.45 s.
  EXPECT_NEAR(idle - second, 0.5, 0.03);
  EXPECT_EQ(State(p), "Idle");
  StepUntil([&] { return links.Count("NextRound") > 0; });
  ASSERT_EQ(links.Count("NextRound"), 1);
  EXPECT_NEAR(links.First("NextRound")->at - idle, 0.75, 0.03);
  EXPECT_EQ(links.First("NextRound")->modeThen, game::MODE_ATK) << "the return to rest opens an attack";
  // Waits long enough for a second return, left over from the first hit, to show itself.
  tw.StepSeconds(2);
  EXPECT_EQ(links.Count("NextRound"), 1) << "one return per stun";
}

TEST_F(PlayerTest, NoStunLengthEndsTheStunOnTheNextFrame) {
  Start();
  p->GetDamage(10);
  tw.Step();
  EXPECT_FALSE(p->isStun);
}

TEST_F(PlayerTest, DefendIgnoresEveryHitForThreeSecondsThenHandsTheRoundBack) {
  Start([](PlayerControler& f) { f.delayBeforeNextRound = 1.5f; });
  p->StartRoutine("Defend");
  double start = Now();
  // No step has run since the routine was started, so the protection must begin at once, a full
  // second before the defend pose appears.
  p->GetDamage(50);
  EXPECT_FLOAT_EQ(p->health, 100);
  EXPECT_FLOAT_EQ(PlayerBar(), 1) << "not even the bar moves";
  double defendPose = StepUntil([&] { return State(p) == "Defend"; });
  EXPECT_NEAR(defendPose - start, 1, 0.03);
  p->GetDamage(50);
  EXPECT_FLOAT_EQ(p->health, 100);
  double released = StepUntil([&] { return !p->isDefend; });
  EXPECT_NEAR(released - start, 3, 0.03);
  EXPECT_EQ(State(p), "Idle");
  StepUntil([&] { return links.Count("NextRound") > 0; });
  // The defence ends at 3 s and delayBeforeNextRound adds 1.5 s, which gives 4.5 s.
  EXPECT_NEAR(links.First("NextRound")->at - start, 4.5, 0.03);
  p->GetDamage(50);
  EXPECT_FLOAT_EQ(p->health, 50) << "hits count again";
}

TEST_F(PlayerTest, DeathComesOnceAtOrBelowZeroAndLaterHitsOnlyLowerTheBar) {
  Start([](PlayerControler& f) {
    f.xForce = -300;
    f.yForce = 100;
    f.MAX_STUN_COOLDOWN = 0.5f;
  });
  // Health of exactly 0 already counts as death, and the killing hit starts no stun even though a
  // stun length is set.
  p->GetDamage(100);  // exactly the health that is left
  EXPECT_TRUE(p->isDie);
  EXPECT_FALSE(p->isStun);
  EXPECT_EQ(links.Count("GameOver"), 1);
  tw.Step(3);
  EXPECT_EQ(State(p), "Die");
  platform::Vec2 pushed = p->rig2d->velocity();
  EXPECT_LT(pushed.x, 0);
  EXPECT_GT(pushed.y, 0);
  // A force that kept acting would go on changing the horizontal speed over these steps.
  tw.Step(3);
  EXPECT_FLOAT_EQ(p->rig2d->velocity().x, pushed.x) << "a force over one step, not a lasting push";

  p->GetDamage(10);
  // Health is not held at 0: 0 - 10 = -10, and the bar gets -10 / 100 = -0.1. There is no second
  // game over and no second push.
  EXPECT_FLOAT_EQ(p->health, -10);
  EXPECT_FLOAT_EQ(PlayerBar(), -0.1f);
  tw.Step(3);
  EXPECT_EQ(links.Count("GameOver"), 1);
  EXPECT_FLOAT_EQ(p->rig2d->velocity().x, pushed.x);
}

// A fighter that falls while its return to rest, a skill or its end is still pending does none
// of them: the match is over, so no round may open and the body stays down.
TEST_F(PlayerTest, AFallenFighterDropsItsPendingRoutines) {
  struct Case {
    const char* pending;
    std::function<void(PlayerControler&)> start;
  } cases[] = {
      {"the return after a stun", [](PlayerControler& f) { f.GetDamage(10); }},
      {"a skill after a hit on the bar", [](PlayerControler& f) { f.Attack(); }},
      {"the end of a skill after a kill", [&](PlayerControler& f) {
         // This mode makes the end of a skill open a round; in another mode there would be no
         // pending round to drop.
         links.mode = game::MODE_TEMP;
         f.StartRoutine("ReturnIdleAfterUseSkill");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pending);
    // The call record and the mode outlive a row, so both are reset before the next fighter is
    // made.
    links.calls.clear();
    links.mode = game::MODE_ATK;
    Start([](PlayerControler& f) {
      // The delays keep every row waiting when the fatal hit falls at 0.4 s. The stun ends at 0.2
      // s with its round due at 1.2 s, the skill is due at 0.6 s, and the round after a skill
      // comes no earlier than 0.5 s.
      f.MAX_STUN_COOLDOWN = 0.2f;
      f.nextRoundDelay = 1;
      f.delayBeforeAtk = 0.6f;
      f.delayBeforeNextRound = 0.5f;
    });
    c.start(*p);
    tw.StepSeconds(0.4f);
    p->GetDamage(200);
    for (int i = 0; i < 150; ++i) {
      tw.Step();
      // Checked on every step, because a late routine might show another pose only briefly before
      // the end.
      ASSERT_EQ(State(p), "Die");
    }
    EXPECT_EQ(links.Count("NextRound"), 0);
    EXPECT_EQ(links.Count("GameOver"), 1);
    EXPECT_EQ(p->indexOfSkill, 0) << "the pending skill never started";
    W().Destroy(&p->GetObject());
    tw.Step();
  }
}

TEST_F(PlayerTest, TheCloseCombatRayHitsEveryEnemyWithinTwoUnitsToWorldRight) {
  Start();
  struct Target {
    const char* tag;
    float x;
    // The player-tagged target stands between the two enemies, so the ray must pass over it and
    // still reach the enemy behind. The last enemy is out of reach.
    bool hit;
  } targets[] = {{"Enemy", -1.5f, true}, {"Enemy", -0.9f, true}, {"Player", -1.2f, false}, {"Enemy", 0.5f, false}};
  std::vector<game::EnemyControler*> enemies;
  for (const auto& t : targets) {
    game::EnemyControler* e = MakeFighter<game::EnemyControler>("Target", t.tag, {t.x, 0, 0}, true,
                                                                 [](game::EnemyControler& f) { f.health = 100; });
    // Boxes 0.2 wide keep the targets apart: they span -1.6 to -1.4, -1.3 to -1.1 and -1.0 to
    // -0.8.
    e->GetObject().GetComponent<platform::BoxCollider2D>()->size = {0.2f, 2};
    enemies.push_back(e);
  }
  // Facing does not turn the ray: the player stands on the left.
  p->GetObject().transform.SetRotation(platform::Quat::Euler({0, 180, 0}));
  p->CastAtk(10);
  for (size_t i = 0; i < enemies.size(); ++i)
    EXPECT_FLOAT_EQ(enemies[i]->health, targets[i].hit ? 90 : 100) << "target " << i;
  // One explosion for each enemy hit, none for the two targets that were spared.
  EXPECT_EQ(links.Count("Explosion 5 on enemy"), 2);
}

TEST_F(PlayerTest, TheEndOfASkillOpensTheRoundOnlyAfterTheEnemyDiedDuringIt) {
  struct Case {
    int32_t mode;
    bool opens;
  } cases[] = {{game::MODE_ATK, false}, {game::MODE_DEF, false}, {game::MODE_TEMP, true}};
  // MODE_TEMP stands for the enemy having died during the skill; in the other two modes the
  // skill's end only returns to rest.
  for (const auto& c : cases) {
    links.calls.clear();
    links.mode = c.mode;
    Start([](PlayerControler& f) {
      f.delayTimeAfterSkill = 0.25f;
      f.delayBeforeNextRound = 1;
    });
    p->StartRoutine("ReturnIdleAfterUseSkill");
    double end = Now();
    // No skill was really played, so the flag is raised by hand to show that the routine clears it
    // after delayTimeAfterSkill.
    p->isUsingSkill = true;
    tw.StepSeconds(0.3f);
    EXPECT_FALSE(p->isUsingSkill);
    EXPECT_EQ(State(p), "Idle");
    tw.StepSeconds(1.5f);
    ASSERT_EQ(links.Count("NextRound"), c.opens ? 1 : 0) << "mode " << c.mode;
    if (!c.opens) continue;
    // 0.25 s after the skill plus 1 s before the round gives 1.25 s, well inside the 1.8 s stepped
    // above.
    EXPECT_NEAR(links.First("NextRound")->at - end, 1.25, 0.03);
    EXPECT_EQ(links.First("NextRound")->modeThen, game::MODE_ATK);
    p->GetWorld().Destroy(&p->GetObject());
  }
}

TEST_F(PlayerTest, AMultiHitSkillEndsWithItsFinishingState) {
  Start([](PlayerControler& f) {
    f.skills = {"Multi"};
    f.multiSkillTime = 1;
    f.finishMultiName = "Finish";
  });
  p->Attack();
  double started = StepUntil([&] { return State(p) == "Multi"; });
  double finished = StepUntil([&] { return State(p) == "Finish"; });
  // The multi-hit state lasts multiSkillTime, then the state named by finishMultiName takes over.
  EXPECT_NEAR(finished - started, 1, 0.04);
  StepUntil([&] { return !p->isUsingSkill; });
  // The flag must stay up through the finishing state; had it dropped earlier, the state here
  // would not be Idle yet.
  EXPECT_EQ(State(p), "Idle");
}

TEST_F(PlayerTest, StartEndPlaysIdle) {
  Start();
  // Leaves the rest state first, so that finding Idle afterwards is due to the message.
  p->animator->Play("Skill1");
  p->GetObject().SendMessage("StartEnd");
  tw.Step();
  EXPECT_EQ(State(p), "Idle");
}

TEST_F(PlayerTest, AFighterWithoutSkillsSaysSoInsteadOfPlaying) {
  Start([](PlayerControler& f) { f.skills.clear(); });
  p->Attack();
  // One second covers the 0.5 s delay, so the empty list has been met by then. The flag must stay
  // down, or the fighter would count as busy with a skill that never plays.
  tw.StepSeconds(1);
  EXPECT_TRUE(tw.LogContains("has no skills to play"));
  EXPECT_FALSE(p->isUsingSkill);
}

}  // namespace
