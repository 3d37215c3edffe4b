// Who opens the next round after a skill: the other side's stun, escape or defence when the
// skill reached it, and the skill's own return to rest, once, when it reached nobody.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fighters/AndroidEnemy.h"
#include "fighters/DefendEnemy.h"
#include "fighters/FighterTestSupport.h"
#include "fighters/HitImpact.h"
#include "fighters/TeleportEnemy.h"
#include "platform/scene/TemplateLibrary.h"
#include "skills/SkillHelper.h"

using namespace fightertest;
using game::GameController;
using game::PlayerControler;

namespace {

enum class Foe { Plain, Halving, Blocking, Teleporting };

struct RoundFlow : FighterFixture {
  PlayerControler* p = nullptr;
  game::EnemyControler* e = nullptr;
  game::SkillHelper* gun = nullptr;

  RoundFlow() {
    platform::TemplateLibrary::Global().Clear();
    platform::TemplateLibrary::Global().SetRoot(std::string(STRIKEBAR_SOURCE_ASSETS) + "/../tests/fixtures/skills/templates");
  }
  ~RoundFlow() override {
    platform::TemplateLibrary::Global().Clear();
    platform::TemplateLibrary::Global().SetRoot(test::TestWorld::AssetsDir() + "/templates");
  }

  // The player (its skill spawner fires a shot that flies straight up, so it lands only when a
  // case says so) against an enemy of the given kind whose escapes never trigger on their own.
  void Start(Foe foe) {
    MakeBars();
    p = MakePlayer([](PlayerControler& f) {
      f.MAX_STUN_COOLDOWN = 0.3f;
      f.nextRoundDelay = 1;
    });
    gun = p->GetObject().AddComponent<game::SkillHelper>();
    gun->objects.push_back({{}, {"skills/Shot", platform::TemplateLibrary::Global().Get("skills/Shot")}});
    gun->transforms.emplace_back(&p->GetObject());
    auto setUp = [](game::EnemyControler& f) {
      f.delayBeforeNextRound = 1;
      f.specialSkillName = "Skill1";  // a special that lands nothing by itself
    };
    switch (foe) {
      case Foe::Plain: e = MakeEnemy(setUp); break;
      case Foe::Halving:
        e = MakeEnemy<game::DefendEnemy>([&](game::DefendEnemy& f) {
          setUp(f);
          f.percentUseSpecial = 1;
        });
        break;
      case Foe::Blocking:
        e = MakeEnemy<game::AndroidEnemy>([&](game::AndroidEnemy& f) {
          setUp(f);
          f.percentUseSpecial = 1;
        });
        break;
      case Foe::Teleporting:
        e = MakeEnemy<game::TeleportEnemy>([&](game::TeleportEnemy& f) {
          setUp(f);
          f.percentTeleport = 1;
        });
        break;
    }
    tw.Step();
  }

  // Rounds that open something: a NextRound under game::MODE_TEMP opens nothing.
  std::vector<double> Rounds() const {
    std::vector<double> at;
    for (auto& c : links.calls)
      if (c.what == "NextRound" && c.modeThen != game::MODE_TEMP) at.push_back(c.at);
    return at;
  }
  void Shoot() { gun->SumonDestroyableObject(0); }
  void LandShot(float damage) {
    e->GetObject().SendMessage("GetDamage", damage);
    FlyOff();
  }
  void FlyOff() {
    for (platform::SceneObject* r : W().Roots())
      if (r->name == "Shot") W().Destroy(r);
  }
};

using Act = std::function<void(RoundFlow&)>;
const Act NOTHING = [](RoundFlow&) {};

// The player's skill starts 0.5 s after the hit on the bar and returns to rest at 1 s; the
// enemy's stun is 0.8 s and its delay before the round 1 s.
TEST_F(RoundFlow, APlayersSkillOpensTheRoundItselfOnlyWhenItReachedNobody) {
  struct Case {
    const char* what;
    Foe foe;
    Act during;  // 0.75 s after the hit, while the skill runs
    Act after;   // at 1.6 s, after its return to rest
    double roundAt;
  } cases[] = {
      {"reaches nobody", Foe::Plain, NOTHING, NOTHING, 2.0},
      {"one hit lands", Foe::Plain, [](RoundFlow& t) { t.e->GetDamage(10); }, NOTHING, 2.55},
      {"three hits land", Foe::Plain,
       [](RoundFlow& t) {
         for (int i = 0; i < 3; ++i) t.e->GetDamage(5);
       },
       NOTHING, 2.55},
      {"its shot lands after the return", Foe::Plain, [](RoundFlow& t) { t.Shoot(); },
       [](RoundFlow& t) { t.LandShot(10); }, 3.4},
      {"its shot flies off after the return", Foe::Plain, [](RoundFlow& t) { t.Shoot(); },
       [](RoundFlow& t) { t.FlyOff(); }, 2.6},
      {"its shot kills after the return", Foe::Plain, [](RoundFlow& t) { t.Shoot(); },
       [](RoundFlow& t) { t.LandShot(500); }, 2.6},
      // The killing blow's hit-stop holds the skill's animation, and with it the skill's end.
      {"it kills during the skill", Foe::Plain, [](RoundFlow& t) { t.e->GetDamage(500); }, NOTHING,
       2.5 + game::HitImpact::KILL_STOP_DELAY},
      {"the hit is halved", Foe::Halving, [](RoundFlow& t) { t.e->GetDamage(10); }, NOTHING, 3.25},
      {"the hit is blocked", Foe::Blocking, [](RoundFlow& t) { static_cast<game::AndroidEnemy*>(t.e)->Defend(); },
       NOTHING, 1.75},
      {"the enemy teleports", Foe::Teleporting, [](RoundFlow& t) { static_cast<game::TeleportEnemy*>(t.e)->Teleport(); },
       NOTHING, 1.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    links.calls.clear();
    links.mode = game::MODE_ATK;
    Start(c.foe);
    double start = Now();
    p->Attack();
    tw.StepSeconds(0.75f);
    c.during(*this);
    tw.StepSeconds(0.85f);
    c.after(*this);
    tw.StepSeconds(5);
    std::vector<double> rounds = Rounds();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_NEAR(rounds[0] - start, c.roundAt, 0.05);
    for (platform::SceneObject* r : W().Roots()) W().Destroy(r);
    tw.Step();
  }
}

// The enemy's skill starts 1 s after the miss (or the row's end) and returns to rest at 1.5 s;
// the player's stun is 0.3 s and its delay before the round 1 s.
TEST_F(RoundFlow, AnEnemysSkillOpensTheRoundItselfOnlyWhenItReachedNobody) {
  struct Case {
    const char* what;
    const char* routine;
    bool fullRow;
    Act during;  // 1.25 s after the start, while the skill runs
    int rounds;
    double roundAt;
    int gameOvers;
  } cases[] = {
      {"a missed tap's skill reaches nobody", "Attack", false, NOTHING, 1, 2.5, 0},
      {"a missed tap's skill lands", "Attack", false, [](RoundFlow& t) { t.p->GetDamage(10); }, 1, 2.6, 0},
      {"a missed tap's skill kills", "Attack", false, [](RoundFlow& t) { t.p->GetDamage(500); }, 0, 0, 1},
      {"the special after a failed row reaches nobody", "SpecialAttack", false, NOTHING, 1, 2.5, 0},
      {"the special after a full row reaches nobody", "SpecialAttack", true, NOTHING, 1, 4.5, 0},
      {"the special after a full row is defended", "SpecialAttack", true, [](RoundFlow& t) { t.p->GetDamage(10); }, 1,
       4.5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    links.calls.clear();
    links.mode = game::MODE_ATK;
    Start(Foe::Plain);
    double start = Now();
    e->StartRoutine(c.routine);
    if (c.fullRow) p->StartRoutine("Defend");
    tw.StepSeconds(1.25f);
    c.during(*this);
    tw.StepSeconds(6);
    std::vector<double> rounds = Rounds();
    ASSERT_EQ(static_cast<int>(rounds.size()), c.rounds);
    if (c.rounds) {
      EXPECT_NEAR(rounds[0] - start, c.roundAt, 0.05);
    }
    EXPECT_EQ(links.Count("GameOver"), c.gameOvers);
    for (platform::SceneObject* r : W().Roots()) W().Destroy(r);
    tw.Step();
  }
}

}  // namespace
