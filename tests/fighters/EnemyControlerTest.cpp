// The enemy fighter: skills on misses, the special skill's turn, the counter pose, hits and
// stun, one death with its coin drop and the hand-over to the next enemy, and the round that
// waits for the player's skill when the enemy dies during it.
#include <gtest/gtest.h>

#include "common/MatchStats.h"
#include "fighters/FighterTestSupport.h"
#include "fighters/HitImpact.h"

using namespace fightertest;
using game::EnemyControler;
using game::GameController;

namespace {

// Drives one enemy on a headless world and judges it by its animation state, its public fields and
// the timed calls that links records. Start builds the bars before the enemy and runs one frame,
// so each test begins with a settled fighter. Tests then start routines by name, send or call
// hits, and step game time past the delay they are about. The later tests on the second fixture
// add a player, because there the match mode decides whose call opens the round.
struct EnemyTest : FighterFixture {
  EnemyControler* e = nullptr;
  template <class SetUp>
  void Start(SetUp setUp) {
    MakeBars();
    e = MakeEnemy(setUp);
    tw.Step();
  }
  void Start() {
    Start([](EnemyControler&) {});
  }
};

TEST_F(EnemyTest, MissesPlayTheSkillsInTurnOneSecondLater) {
  Start();
  std::vector<std::string> played;
  for (int i = 0; i < 2; ++i) {
    e->StartRoutine("Attack");
    double missed = Now();
    double at = StepUntil([&] { return State(e) != "Idle"; });
    EXPECT_NEAR(at - missed, 1, 0.02);
    played.push_back(State(e));
    // The first skill must be over before the next miss; otherwise the wait for a state other than
    // Idle would return at once and measure nothing.
    StepUntil([&] { return State(e) == "Idle"; });
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Skill0", "Skill1"}));
  EXPECT_EQ(links.Count("NextRound"), 0) << "after the enemy's skill the round comes from the player's side";
}

TEST_F(EnemyTest, TheSpecialSkillTakesTheNextOrdinarySkillsTurn) {
  // Index 2 is the last of the three skills, so using up its turn wraps the index to 0 and Skill0
  // comes next.
  Start([](EnemyControler& f) { f.indexOfSkill = 2; });
  e->StartRoutine("SpecialAttack");
  // Just past the one-second wait between starting the routine and the animation.
  tw.StepSeconds(1.05f);
  EXPECT_EQ(State(e), "Special");
  EXPECT_EQ(e->indexOfSkill, 0);
  // Puts the animator back to rest by hand, so the state read below can only come from the new
  // attack.
  e->animator->Play("Idle");
  e->StartRoutine("Attack");
  tw.StepSeconds(1.05f);
  EXPECT_EQ(State(e), "Skill0") << "skill 2 is skipped";
}

TEST_F(EnemyTest, TheDKeyPlaysTheNextSkill) {
  Start();
  tw.Input().SetDevKeys(true);
  tw.PressKey(platform::Key::D);
  // One frame is enough here: the key skips the one-second wait of a miss but still advances the
  // skill index.
  tw.Step();
  EXPECT_EQ(State(e), "Skill0");
  EXPECT_EQ(e->indexOfSkill, 1);
}

TEST_F(EnemyTest, TheCounterPoseAllowsHitsAgain) {
  Start();
  e->canGetHit = false;
  e->AttackBack();
  // The flag is back as soon as the call returns, while the animation state is read only after a
  // frame has run.
  EXPECT_TRUE(e->canGetHit);
  tw.Step();
  EXPECT_EQ(State(e), "Counter");
}

TEST_F(EnemyTest, AHitSubtractsShowsTheFractionStunsAndTheStunEndOpensTheRound) {
  Start([](EnemyControler& f) { f.delayBeforeNextRound = 1.5f; });
  EXPECT_FLOAT_EQ(EnemyBar(), 1);
  EXPECT_EQ(e->GetObject().SendMessage("GetDamage", 25.0f), 1);
  EXPECT_FLOAT_EQ(e->health, 75);
  EXPECT_FLOAT_EQ(EnemyBar(), 0.75f);
  EXPECT_TRUE(e->isDamaged);
  // Still inside the 0.8 s stun, so the next hit lands on a stunned enemy. Had the stun not
  // restarted, it would end 0.3 s after that hit instead of 0.8 s.
  tw.StepSeconds(0.5f);
  EXPECT_EQ(State(e), "Damaged");
  e->GetDamage(25);  // restarts the stun at its full 0.8 s
  double last = Now();
  double idle = StepUntil([&] { return !e->isDamaged; });
  EXPECT_NEAR(idle - last, 0.8, 0.03);
  EXPECT_EQ(State(e), "Idle");
  StepUntil([&] { return links.Count("NextRound") > 0; });
  EXPECT_NEAR(links.First("NextRound")->at - idle, 1.5, 0.03);
  // Leaves time for a second call, which would show that the first hit's stun had also run to its
  // end.
  tw.StepSeconds(2);
  EXPECT_EQ(links.Count("NextRound"), 1);
  EXPECT_EQ(links.mode, game::MODE_ATK) << "the enemy's return leaves the mode alone";
}

TEST_F(EnemyTest, HitsAreIgnoredWhileCanGetHitIsFalse) {
  Start();
  e->canGetHit = false;
  e->GetDamage(50);
  EXPECT_FLOAT_EQ(e->health, 100);
  EXPECT_FLOAT_EQ(EnemyBar(), 1);
}

TEST_F(EnemyTest, DeathComesOnceEvenFromTwoHitsInOneFrameAndHandsOverAfterOneSecond) {
  // The counter is static and outlives a test, so only the difference is checked.
  int32_t defeatedBefore = game::MatchStats::enemiesDefeated;
  Start([](EnemyControler& f) {
    f.health = 20;
    f.xForce = 300;
    f.yForce = 200;
  });
  // The reference turns false once the object is gone, which lets the wait below watch for the
  // body's removal.
  platform::Ref<platform::SceneObject> body(&e->GetObject());
  e->GetDamage(20);  // exactly what is left
  e->GetDamage(20);
  double died = Now();
  EXPECT_FLOAT_EQ(e->health, 0) << "the second hit finds a dead enemy";
  EXPECT_FALSE(e->canGetHit);
  EXPECT_EQ(game::MatchStats::enemiesDefeated, defeatedBefore + 1);
  tw.Step(3);
  EXPECT_EQ(State(e), "Die");
  EXPECT_GT(e->rig2d->velocity().x, 0) << "pushed by its death force";

  StepUntil([&] { return !body; }, 2);
  EXPECT_EQ(links.Names(), (std::vector<std::string>{"GenEnemy", "NextRound"}));
  EXPECT_NEAR(links.First("GenEnemy")->at - died, 1, 0.03);
  // Equal time stamps mean both calls come from the same frame, with the new enemy asked for
  // first.
  EXPECT_EQ(links.First("NextRound")->at, links.First("GenEnemy")->at);
}

TEST_F(EnemyTest, AStunnedEnemyKilledByALaterHitNeverReturnsToRest) {
  Start([](EnemyControler& f) { f.health = 30; });
  e->GetDamage(10);
  // The first hit leaves 20 health, so the 25 that follows kills while the stun from 0.3 s ago is
  // still running.
  tw.StepSeconds(0.3f);
  e->GetDamage(25);
  // Now 1.2 s after the first hit but only 0.9 s after the death: the stun would have ended, and
  // the hand-over at one second is not due yet.
  tw.StepSeconds(0.9f);  // past the end of the first hit's stun
  EXPECT_EQ(State(e), "Die");
  EXPECT_TRUE(links.calls.empty());
  tw.StepSeconds(0.2f);
  EXPECT_EQ(links.Names(), (std::vector<std::string>{"GenEnemy", "NextRound"})) << "only the death's hand-over";
}

TEST_F(EnemyTest, CoinsDropByChance) {
  struct Case {
    float chance;
    int deaths;
    // Bounds on the number of drops. For chance 0.25 the mean of 400 deaths is 100 with a standard
    // deviation near 8.7, so 70 to 130 leaves about 3.5 deviations on each side.
    int minDrops, maxDrops;
  } cases[] = {{0, 40, 0, 0}, {1, 40, 40, 40}, {0.25f, 400, 70, 130}};
  for (const auto& c : cases) {
    links.calls.clear();
    for (int i = 0; i < c.deaths; ++i) {
      EnemyControler* d = MakeEnemy([&](EnemyControler& f) {
        f.perCentDropCoin = c.chance;
        f.numCoinDrop = 7;
      });
      d->GetDamage(1000);
      // Removing the body at once skips the one-second hand-over, so each death costs a single
      // frame.
      W().Destroy(&d->GetObject());
      tw.Step();
    }
    // The coin appears where the enemy stood; MakeEnemy puts it at x 3, y 0, which the recorder
    // writes as whole numbers.
    int drops = links.Count("GenCoin 3,0");
    EXPECT_GE(drops, c.minDrops) << "chance " << c.chance;
    EXPECT_LE(drops, c.maxDrops) << "chance " << c.chance;
    EXPECT_EQ(links.Count("IncreaseCoin 7"), drops) << "each coin item comes with its coins";
  }
}

TEST_F(EnemyTest, ADropPlaysTheCoinSound) {
  LoadSounds();
  Start([](EnemyControler& f) { f.perCentDropCoin = 1; });
  e->GetDamage(1000);
  // The whole play list is compared, so any other sound played by the death would fail this too.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"coin"}));
}

struct EnemyDeathDuringSkill : FighterFixture {};

// The player's "Punch" lands its close-combat hit 0.25 s into the state and ends at 0.5 s.
TEST_F(EnemyDeathDuringSkill, TheRoundWaitsForTheEndOfThePlayersSkill) {
  MakeBars();
  game::PlayerControler* p = MakePlayer([](game::PlayerControler& f) {
    // With a single skill in the list, the attack is bound to be the one whose hit and end times
    // are known.
    f.skills = {"Punch"};
    f.delayTimeAfterSkill = 0.5f;
    f.delayBeforeNextRound = 1;
  });
  EnemyControler* e = MakeEnemy([](EnemyControler& f) { f.health = 10; });
  e->GetObject().transform.SetPosition({-2, 0, 0});  // within reach
  tw.Step();
  p->Attack();
  double died = StepUntil([&] { return e->health <= 0; });
  // The death during the skill has switched the mode, which keeps the enemy's own NextRound from
  // opening a round.
  EXPECT_EQ(links.mode, game::MODE_TEMP);
  EXPECT_EQ(links.Count("Explosion 5 on enemy"), 1);

  tw.StepSeconds(3);
  // Fatal on failure, because the checks below index into the calls. The expected order is
  // explosion, GenEnemy, the enemy's NextRound, the player's NextRound.
  ASSERT_EQ(links.Count("NextRound"), 2);
  const auto& enemySide = links.calls[1];
  EXPECT_EQ(links.calls[0].what, "Explosion 5 on enemy");
  EXPECT_EQ(enemySide.what, "GenEnemy");
  EXPECT_NEAR(enemySide.at - died, 1, 0.03);
  EXPECT_EQ(links.calls[2].modeThen, game::MODE_TEMP) << "the controller opens nothing in this mode";
  const auto& playerSide = links.calls[3];
  EXPECT_EQ(playerSide.what, "NextRound");
  // End of skill 0.25 s after the kill, held by the killing blow's hit-stop, then
  // delayTimeAfterSkill and delayBeforeNextRound.
  EXPECT_NEAR(playerSide.at - died, 0.25 + game::HitImpact::KILL_STOP_DELAY + 0.5 + 1, 0.04);
  // The mode is back before the player's call, so this is the one that opens the round.
  EXPECT_EQ(playerSide.modeThen, game::MODE_ATK);
}

TEST_F(EnemyDeathDuringSkill, AKillAfterTheSkillLeavesTheModeAndTheEnemyOpensTheRound) {
  MakeBars();
  game::PlayerControler* p = MakePlayer();
  EnemyControler* e = MakeEnemy();
  tw.Step();
  // Clears the flag by hand, so that the death finds no skill in progress and leaves the mode as
  // it is.
  p->isUsingSkill = false;
  e->GetDamage(1000);
  tw.StepSeconds(3);
  EXPECT_EQ(links.mode, game::MODE_ATK);
  EXPECT_EQ(links.Names(), (std::vector<std::string>{"GenEnemy", "NextRound"}));
}

}  // namespace
