// The enemy variants: the ray-watching blocker, the enemy that halves an exchange's hits, and
// the teleporter with its detector; each escape's counter, return to rest and next round.
#include <gtest/gtest.h>

#include "fighters/AndroidEnemy.h"
#include "fighters/DefendEnemy.h"
#include "fighters/DetectorScript.h"
#include "fighters/FighterTestSupport.h"
#include "fighters/TeleportEnemy.h"

using namespace fightertest;
using game::GameController;

namespace {

// ---------------------------------------------------------------- the blocker

struct AndroidTest : FighterFixture {
  // Replaced by each Start; the tests that loop destroy the old enemy and step a frame before
  // building the next.
  game::AndroidEnemy* e = nullptr;
  template <class SetUp>
  void Start(SetUp setUp) {
    MakeBars();
    e = MakeEnemy<game::AndroidEnemy>([&](game::AndroidEnemy& f) {
      f.canDefend = true;
      f.rayLength = 3;
      f.delayReturnIdleAfterDefend = 0.5f;
      // Runs last, so a test can override the values above, as the one that turns canDefend off
      // does.
      setUp(f);
    });
    platform::SceneObject* eye = tw.Create("Eye", &e->GetObject());
    eye->transform.SetPosition({2.4f, 0, 0});  // just in front of its body; the ray covers x -0.6 to 2.4
    // Set before the first frame runs, so the enemy never looks without an origin for its ray.
    e->rayOrigion = eye;
    tw.Step();
  }
};

TEST_F(AndroidTest, BlocksByChanceAProjectileOnItsRayAndIgnoresItsHit) {
  struct Case {
    float chance;
    bool blocks;
    int logLines;  // one per frame the armed enemy sees it
  } cases[] = {{0, false, 30}, {1, true, 1}};
  for (const auto& c : cases) {
    // Both cases run in one test and share the recorder and the log, so each starts by emptying
    // them.
    links.calls.clear();
    platform::Log::Clear();
    Start([&](game::AndroidEnemy& f) { f.percentUseSpecial = c.chance; });
    platform::SceneObject* shot = MakeSkill({1, 0, 0});
    // At chance 0 the enemy stays armed and draws again on every frame, giving 30 log lines. At
    // chance 1 the first draw blocks and disarms it, and the 30 frames end while the block still
    // holds.
    tw.Step(30);
    EXPECT_EQ(tw.LogCount("defend"), c.logLines) << "chance " << c.chance;
    EXPECT_EQ(links.Count(DEFEND_TEXT), c.blocks ? 1 : 0);
    EXPECT_EQ(State(e), c.blocks ? "Defend" : "Idle");
    shot->SendMessage("Remove");
    // Sent by hand rather than left to a collision: an unblocked hit takes 10 of 100 health, a
    // blocked one takes nothing.
    e->GetObject().SendMessage("GetDamage", 10.0f);  // the projectile lands
    EXPECT_FLOAT_EQ(e->health, c.blocks ? 100 : 90);
    W().Destroy(&e->GetObject());
    tw.Step();
  }
}

TEST_F(AndroidTest, ABlockLastsItsDelayThenReArmsAndOpensTheRound) {
  Start([](game::AndroidEnemy& f) {
    f.percentUseSpecial = 1;
    f.delayBeforeNextRound = 1.5f;
  });
  e->StartRoutine("Attack");  // a miss just before: dropped by the block
  platform::SceneObject* shot = MakeSkill({1, 0, 0});
  tw.Step();
  double blocked = Now();
  // Seeing the projectile, disarming and refusing hits all happen within the single frame stepped
  // above.
  EXPECT_FALSE(e->canDefend);
  EXPECT_FALSE(e->canGetHit);
  // With the chance at 1, a projectile still on the ray would set off a new block as soon as the
  // enemy re-arms.
  W().Destroy(shot);
  // Hits being allowed again marks the end of the block; the round's delay is counted from here,
  // not from the block's start.
  double back = StepUntil([&] { return e->canGetHit; });
  EXPECT_NEAR(back - blocked, 0.5, 0.03);
  EXPECT_TRUE(e->canDefend);
  EXPECT_EQ(State(e), "Idle");
  StepUntil([&] { return links.Count("NextRound") > 0; });
  EXPECT_NEAR(links.First("NextRound")->at - back, 1.5, 0.03);
  // Long enough for a second NextRound to show, should the block's return ever run twice.
  tw.StepSeconds(2);
  EXPECT_EQ(links.Count("NextRound"), 1);
  EXPECT_EQ(e->indexOfSkill, 0) << "the pending attack was dropped";
}

TEST_F(AndroidTest, AnySkillTaggedObjectSetsItOffButSkillEnemyDoesNot) {
  struct Case {
    const char* tag;
    bool ofEnemy;
    bool blocks;
  } cases[] = {{"Skill", false, true}, {"Skill", true, true}, {"SkillEnemy", true, false}, {"Untagged", false, false}};
  // The first two rows differ only in the side stored in the SkillObject, and both block: the
  // blocker goes by the tag and does not look at the side.
  for (const auto& c : cases) {
    Start([](game::AndroidEnemy& f) { f.percentUseSpecial = 1; });
    platform::SceneObject* shot = MakeSkill({1, 0, 0}, c.tag, c.ofEnemy);
    tw.Step();
    // A block turns canGetHit off in its first frame, so the flag tells whether one took place.
    EXPECT_EQ(e->canGetHit, !c.blocks) << c.tag << (c.ofEnemy ? " of the enemy" : " of the player");
    W().Destroy(shot);
    W().Destroy(&e->GetObject());
    tw.Step();
  }
}

TEST_F(AndroidTest, ABlockCountersByChance) {
  for (float chance : {0.0f, 1.0f}) {
    // A counter changes the mode, so each pass starts again from MODE_ATK.
    links.mode = game::MODE_ATK;
    Start([&](game::AndroidEnemy& f) {
      f.percentUseSpecial = 1;
      f.percentCounter = chance;
    });
    platform::SceneObject* shot = MakeSkill({1, 0, 0});
    tw.Step();
    // The block itself leaves the mode alone; only a counter moves the match to MODE_DEF.
    EXPECT_EQ(links.mode, chance > 0 ? game::MODE_DEF : game::MODE_ATK);
    W().Destroy(shot);
    W().Destroy(&e->GetObject());
    tw.Step();
  }
}

TEST_F(AndroidTest, WithoutCanDefendItCannotBlockUntilItsFirstReturnToRest) {
  Start([](game::AndroidEnemy& f) {
    f.percentUseSpecial = 1;
    f.canDefend = false;
  });
  MakeSkill({1, 0, 0});
  // The projectile lies on the ray for ten frames without a log line: an unarmed enemy does not
  // get as far as drawing its chance.
  tw.Step(10);
  EXPECT_EQ(tw.LogCount("defend"), 0);
  e->GetDamage(10);  // a stun whose end re-arms the block
  // Covers the 0.8 s stun. Its end sets canDefend, and the projectile, still on the ray, is then
  // blocked.
  tw.StepSeconds(1);
  EXPECT_GE(tw.LogCount("defend"), 1);
  EXPECT_EQ(State(e), "Defend");
}

TEST_F(AndroidTest, ADeadBlockerLooksNoMore) {
  Start([](game::AndroidEnemy& f) { f.percentUseSpecial = 1; });
  // Killed before the projectile exists, so any block seen afterwards would come from a dead
  // enemy.
  e->GetDamage(1000);
  MakeSkill({1, 0, 0});
  // Past the hand-over at one second. A block drops pending routines, as it does with an attack,
  // so one made now would lose the call for the next enemy.
  tw.StepSeconds(1.1f);
  EXPECT_EQ(tw.LogCount("defend"), 0);
  EXPECT_EQ(links.Count("GenEnemy"), 1) << "its hand-over was not cut short";
}

// ---------------------------------------------------------------- the half-damage enemy

struct DefendTest : FighterFixture {
  game::DefendEnemy* e = nullptr;
  template <class SetUp>
  void Start(SetUp setUp) {
    MakeBars();
    e = MakeEnemy<game::DefendEnemy>(setUp);
    tw.Step();
  }
};

TEST_F(DefendTest, TheFirstHitDecidesTheExchangeEitherHalvedOrStunned) {
  struct Case {
    float chance;
    float healthAfter;
    int halvedTexts;
    const char* state;
    // Either the exchange is defended and the enemy stays unstunned, or it takes full damage and
    // is stunned; the two never mix.
    bool stunned;
  } cases[] = {{1, 85, 3, "Defend", false}, {0, 70, 0, "Damaged", true}};
  for (const auto& c : cases) {
    links.calls.clear();
    Start([&](game::DefendEnemy& f) { f.percentUseSpecial = c.chance; });
    // The hits come 0.1 s apart, before a return to rest can end the exchange, so the first one's
    // draw holds for all three: 100 - 3 x 5 = 85 when halved, 100 - 3 x 10 = 70 when not.
    for (int i = 0; i < 3; ++i) {
      e->GetObject().SendMessage("GetDamage", 10.0f);
      tw.StepSeconds(0.1f);
    }
    EXPECT_FLOAT_EQ(e->health, c.healthAfter) << "chance " << c.chance;
    EXPECT_FLOAT_EQ(EnemyBar(), c.healthAfter / 100);
    EXPECT_EQ(links.Count(HALVED_TEXT), c.halvedTexts);
    EXPECT_EQ(links.Count(DEFEND_TEXT), 0) << "a halved hit landed: it is no block";
    EXPECT_EQ(State(e), c.state);
    EXPECT_EQ(e->isDamaged, c.stunned);
    W().Destroy(&e->GetObject());
    // Lets the old enemy go before the next case builds its own.
    tw.Step();
  }
}

TEST_F(DefendTest, TheReturnComesItsDelayAfterTheLastDefendedHitAndTheNextExchangeDrawsAnew) {
  Start([](game::DefendEnemy& f) {
    f.percentUseSpecial = 1;
    f.delayBeforeNextRound = 1;
  });
  e->StartRoutine("Attack");  // dropped by the first defended hit
  e->GetDamage(10);
  tw.StepSeconds(0.5f);
  // Comes while the return from the first hit is pending and restarts its delay; counted from the
  // first hit, the enemy would be idle only 1 s after this one.
  e->GetDamage(10);
  double last = Now();
  double idle = StepUntil([&] { return State(e) == "Idle"; });
  // The set-up gives no return delay, so 1.5 s is the class's own default and this line depends on
  // it.
  EXPECT_NEAR(idle - last, 1.5, 0.03);
  // Both flags must be reset on the return, or the next hit would reuse the old decision instead
  // of drawing.
  EXPECT_TRUE(e->isFirstTimeGetDamage);
  EXPECT_FALSE(e->isDefend);
  StepUntil([&] { return links.Count("NextRound") > 0; });
  EXPECT_NEAR(links.First("NextRound")->at - idle, 1, 0.03);
  tw.StepSeconds(2);
  EXPECT_EQ(links.Count("NextRound"), 1);
  EXPECT_EQ(e->indexOfSkill, 0) << "the pending attack was dropped";

  // Changed on the living enemy, which reads it at the next draw. Two halved hits left 90 health,
  // so 80 afterwards means the full 10 was taken; a halved hit would leave 85.
  e->percentUseSpecial = 0;
  e->GetDamage(10);
  EXPECT_FLOAT_EQ(e->health, 80) << "this exchange drew no defence";
  EXPECT_TRUE(e->isDamaged);
}

TEST_F(DefendTest, ADefendedHitCountersByChanceButNeverOverTempMode) {
  struct Case {
    int32_t modeBefore;
    int32_t modeAfter;
  } cases[] = {{game::MODE_ATK, game::MODE_DEF},
               {game::MODE_TEMP, game::MODE_TEMP}};
  for (const auto& c : cases) {
    // The counter is certain here, so the mode set before the hit is the only thing that can
    // change the outcome.
    links.mode = c.modeBefore;
    Start([](game::DefendEnemy& f) {
      f.percentUseSpecial = 1;
      f.percentCounter = 1;
    });
    e->GetDamage(10);
    EXPECT_EQ(links.mode, c.modeAfter) << "mode before " << c.modeBefore;
    W().Destroy(&e->GetObject());
    tw.Step();
  }
}

TEST_F(DefendTest, ADefendedHitThatEmptiesHealthKillsEvenWhileHitsAreOff) {
  Start([](game::DefendEnemy& f) {
    // Defence is certain, so the 20 sent below is halved to 10, exactly the health that is left.
    f.percentUseSpecial = 1;
    f.health = 10;
  });
  // A plain enemy ignores hits in this state; a defended hit still takes health and can kill.
  e->canGetHit = false;
  e->GetDamage(20);
  EXPECT_FLOAT_EQ(e->health, 0);
  tw.StepSeconds(0.5f);
  EXPECT_EQ(State(e), "Die");
  tw.StepSeconds(0.6f);  // the body is gone from here on
  // No halved text is among the calls: the hit that kills shows none.
  EXPECT_EQ(links.Names(), (std::vector<std::string>{"GenEnemy", "NextRound"}));
}

// Killed while its return from a defended hit was pending: the body stays down and only the
// hand-over to the next enemy opens a round.
TEST_F(DefendTest, KilledDuringItsReturnFromADefendedHitItStaysDown) {
  Start([](game::DefendEnemy& f) {
    f.percentUseSpecial = 1;
    // The first hit is halved to 5 and leaves 10; the second is halved to 15 and kills.
    f.health = 15;
    f.delayReturnIdleAfterDefend = 0.4f;
    f.delayBeforeNextRound = 0.2f;
  });
  e->GetDamage(10);
  // Half of the 0.4 s return has passed. If death did not cancel it, the enemy would stand up 0.2
  // s later and call NextRound 0.2 s after that, well before the hand-over.
  tw.StepSeconds(0.2f);
  e->GetDamage(30);
  ASSERT_FALSE(e->health > 0);
  for (int i = 0; i < 55; ++i) {  // up to the frame the body is removed
    tw.Step();
    // Checked on every frame, since a brief return to Idle could be missed by looking only at the
    // end.
    ASSERT_EQ(State(e), "Die");
  }
  tw.StepSeconds(1);
  // The one halved text belongs to the first hit, and the single NextRound to the hand-over.
  EXPECT_EQ(links.Names(), (std::vector<std::string>{HALVED_TEXT, "GenEnemy", "NextRound"}));
}

TEST_F(DefendTest, TheSpecialStrikeHurtsThePlayerDirectlyUnlessItDefends) {
  LoadSounds();
  MakeBars();
  // Keeps the stun going well past the strike, so that isStun is still set when it is checked.
  game::PlayerControler* p = MakePlayer([](game::PlayerControler& f) { f.MAX_STUN_COOLDOWN = 5; });
  e = MakeEnemy<game::DefendEnemy>([](game::DefendEnemy& f) { f.specialSkillDamage = 25; });
  tw.Step();
  e->StartRoutine("SpecialAttack");  // its animation strikes 0.25 s into "Special"
  // The routine waits one second and the strike follows at 0.25 s, so it lands after about 1.25 s.
  tw.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(p->health, 75);
  EXPECT_TRUE(p->isStun);

  p->StartRoutine("Defend");
  // Called directly, without the animation. The player is defending by now, so health stays at 75
  // where an open hit would bring it to 50.
  e->DirectlyAttackPlayer();
  EXPECT_FLOAT_EQ(p->health, 75);
  EXPECT_EQ(links.Count("Explosion 2 on player"), 2) << "the effect comes either way";
  int explosions = 0;
  // Only the explosions are counted, so other sounds of the fight do not matter.
  for (auto& s : Sounds()) explosions += s == "explosion";
  EXPECT_EQ(explosions, 2);
}

// ---------------------------------------------------------------- the teleporter

struct TeleportTest : FighterFixture {
  game::TeleportEnemy* e = nullptr;
  game::DetectorScript* detector = nullptr;
  template <class SetUp>
  void Start(SetUp setUp) {
    MakeBars();
    e = MakeEnemy<game::TeleportEnemy>([&](game::TeleportEnemy& f) {
      f.percentTeleport = 1;
      f.delayReturnIdleAfterfendTeleport = 0.5f;
      f.delayBeforeNextRound = 1;
      // Runs after the defaults, so a test can replace them, for example with a chance of 0.
      setUp(f);
    });
    platform::SceneObject* area = tw.Create("Detector");
    // The area is an object of its own, not a child of the enemy. One unit wide, it covers x 1 to
    // 2, in front of the enemy at x 3.
    area->transform.SetPosition({1.5f, 0, 0});
    auto* box = area->AddComponent<platform::BoxCollider2D>();
    box->size = {1, 2};
    box->isTrigger = true;
    detector = area->AddComponent<game::DetectorScript>();
    // The only link from the area to the enemy it warns.
    detector->enemy = e;
    tw.Step();
  }
  void Start() {
    Start([](game::TeleportEnemy&) {});
  }
  // A skill object fired from far away that reaches the detector area.
  platform::SceneObject* Fire(const std::string& tag = "Skill", bool ofEnemy = false, bool withScript = true) {
    platform::SceneObject* shot = MakeSkill({-10, 0, 0}, tag, ofEnemy, withScript);
    // Two frames outside the area first, so that the move below counts as an entry and not as an
    // object created inside it.
    tw.Step(2);
    shot->transform.SetPosition({1.5f, 0, 0});
    // Gives physics the frames it needs to report the contact and the enemy the time to react.
    tw.Step(3);
    return shot;
  }
};

TEST_F(TeleportTest, AProjectileInTheAreaSendsItAwayOutOfReachUntilItsTagComesBack) {
  LoadSounds();
  game::PlayerControler* p = MakePlayer();
  Start();
  Fire();
  // Taken after the frames that Fire steps, so slightly later than the real start; the wide
  // tolerance of 0.1 s below allows for that.
  double gone = Now();
  EXPECT_TRUE(e->isTeleporting);
  EXPECT_EQ(e->GetObject().tag, "Teleporting");
  EXPECT_EQ(State(e), "Teleport");
  EXPECT_EQ(links.Count(DEFEND_TEXT), 1);
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"teleport"}));

  p->GetObject().transform.SetPosition({1.5f, 0, 0});  // the enemy stands within reach
  p->CastAtk(10);
  // The same call from the same place takes 10 once the tag is back, so it is the tag and not the
  // distance that protects the enemy.
  EXPECT_FLOAT_EQ(e->health, 100) << "skills pass through";

  double back = StepUntil([&] { return !e->isTeleporting; });
  EXPECT_NEAR(back - gone, 0.5, 0.1);
  EXPECT_EQ(State(e), "Idle");
  EXPECT_EQ(e->GetObject().tag, "Teleporting") << "only an animation event gives the tag back";
  StepUntil([&] { return links.Count("NextRound") > 0; });
  EXPECT_NEAR(links.First("NextRound")->at - back, 1, 0.03);

  // This state's clip carries the event that restores the tag; the frame after it lets the event
  // fire.
  e->animator->Play("Reappear");
  tw.Step();
  EXPECT_EQ(e->GetObject().tag, "Enemy");
  p->CastAtk(10);
  EXPECT_FLOAT_EQ(e->health, 90);
}

TEST_F(TeleportTest, TheDetectorStaysQuietForItsCooldownAfterEachDetection) {
  // With the chance at 0 the enemy stays and writes one log line per detection, which makes the
  // log a counter of detections.
  Start([](game::TeleportEnemy& f) { f.percentTeleport = 0; });
  Fire();
  EXPECT_EQ(tw.LogCount("ko teleprot dc "), 1);
  // Set by the detection itself, even though the enemy did not teleport.
  EXPECT_TRUE(detector->hasTeleport);
  tw.StepSeconds(1);
  Fire();
  EXPECT_EQ(tw.LogCount("ko teleprot dc "), 1) << "1 s later the detector is still quiet";
  // Together with the first wait this is 3.1 s plus the frames of the shot, enough for the
  // cooldown to run out.
  tw.StepSeconds(2.1f);
  EXPECT_FALSE(detector->hasTeleport);
  Fire();
  EXPECT_EQ(tw.LogCount("ko teleprot dc "), 2);
}

TEST_F(TeleportTest, OnlyThePlayersSkillObjectsAreNoticed) {
  Start();
  Fire("Skill", true);
  // Carries the right tag but no SkillObject, so nothing says whose skill it is and the detector
  // passes it over.
  Fire("Skill", false, false);
  Fire("SkillEnemy", true);
  EXPECT_FALSE(detector->hasTeleport);
  // The chance is 1 here, so any shot that was noticed would have sent the enemy away.
  EXPECT_FALSE(e->isTeleporting);
}

TEST_F(TeleportTest, WhileTeleportingAnotherDetectionOnlyWritesTheLogLine) {
  // Keeps the first teleport going while the second shot arrives.
  Start([](game::TeleportEnemy& f) { f.delayReturnIdleAfterfendTeleport = 5; });
  Fire();
  detector->hasTeleport = false;  // a second detector, or the cooldown over
  Fire();
  // The first shot teleported without a log line, so this one belongs to the second, refused
  // although the chance is 1.
  EXPECT_EQ(tw.LogCount("ko teleprot dc "), 1);
  EXPECT_EQ(links.Count(DEFEND_TEXT), 1);
}

TEST_F(TeleportTest, ATeleportCountersByChance) {
  Start([](game::TeleportEnemy& f) { f.percentCounter = 1; });
  Fire();
  // The recorder starts in MODE_ATK, so the change can only come from the teleport's counter.
  EXPECT_EQ(links.mode, game::MODE_DEF);
}

TEST_F(TeleportTest, ABeatenTeleporterStaysSoTheNextEnemyStillComes) {
  Start();
  e->GetDamage(1000);
  // The shot arrives while the hand-over is still pending. The tag must stay Enemy, and both calls
  // below must still come.
  Fire();
  EXPECT_EQ(e->GetObject().tag, "Enemy");
  tw.StepSeconds(1.1f);
  EXPECT_EQ(links.Names(), (std::vector<std::string>{"GenEnemy", "NextRound"}));
}

}  // namespace
