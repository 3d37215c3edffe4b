// Projectiles in flight: whom they hit, what the hit shows and sounds like, what ends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationPlayer.h"
#include "skills/ExplosionSkill.h"
#include "skills/MiniSkillObject.h"
#include "skills/SkillArena.h"
#include "skills/SkillObject.h"
#include "skills/SkillObjectDontDestroy.h"

namespace {

using platform::Quat;
using platform::Ref;
using platform::SceneObject;
using platform::Vec3;
using skilltest::Near;

using Sounds = std::vector<std::string>;

// Both fighters' targets span y -1..1; a shot from y -2.5 flying up at 6 units/s crosses one in
// about a third of a second.
constexpr float BELOW = -2.5f;

// One flight and its expected outcome. isSkillOfEnemy picks the side that is hit, typeExplosion
// the Boom effect. The sound depends on more: type 5 plays "hit1" on the player but the
// projectile's usual clip on the enemy, and a cleared hasExplosionSound silences both.
struct Hit {
  const char* name;
  const char* tpl;
  bool isSkillOfEnemy;
  int32_t typeExplosion;
  bool hasExplosionSound;
  const char* effect;
  Vec3 effectAt;
  Sounds sounds;
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the raw bytes of the struct.
void PrintTo(const Hit& h, std::ostream* os) { *os << h.name; }

struct ProjectileHit : skilltest::SkillArena, ::testing::WithParamInterface<Hit> {};

TEST_P(ProjectileHit, CrossingTheOtherSideHitsOnceWithItsEffectAndSoundThenEnds) {
  const Hit& h = GetParam();
  // The targets are crossed at x 3 and -3, yet the effects are expected at 3.5 and -3.5. That
  // difference shows that the effect is placed by the fighter and not by the projectile.
  float x = h.isSkillOfEnemy ? -3.0f : 3.0f;
  auto* shot = SpawnSkill<game::SkillObject>(h.tpl, {x, BELOW, 0});
  // The template's values are replaced before the first step, so the whole flight runs with the
  // values of the case.
  shot->isSkillOfEnemy = h.isSkillOfEnemy;
  shot->typeExplosion = h.typeExplosion;
  shot->hasExplosionSound = h.hasExplosionSound;
  Ref<SceneObject> alive(&shot->Object());
  // A full second at 6 units/s would only bring an unstopped shot to -2.5 + 6 = 3.5, still below
  // the view's top at y 5. Its removal therefore comes from the hit and not from leaving the view.
  tw.StepSeconds(1);

  std::vector<float>& hits = h.isSkillOfEnemy ? PlayerHits() : EnemyHits();
  // This has to stop the test on failure, because hits[0] is read next.
  ASSERT_EQ(hits.size(), 1u);
  // The two templates carry different damage, 12 for the shot and 3 for the mini shot. The name is
  // wrapped in a string because comparing two char pointers would compare addresses.
  EXPECT_FLOAT_EQ(hits[0], std::string(h.tpl) == "skills/Shot" ? 12.0f : 3.0f);
  EXPECT_TRUE((h.isSkillOfEnemy ? EnemyHits() : PlayerHits()).empty());
  // The count covers the three Boom names together, so an extra effect of another type fails here
  // even when the expected one is found below.
  ASSERT_EQ(Explosions(), 1u);
  SceneObject* fx = RootNamed(h.effect);
  ASSERT_NE(fx, nullptr) << "expected " << h.effect;
  EXPECT_TRUE(Near(fx->transform.Position(), h.effectAt));
  EXPECT_EQ(PlayedClips(), h.sounds);
  ExpectRemoved(alive, "the projectile");
}

// The effect spawner stands the enemy's effects at (3.5, 1.25), the player's at (-3.5, -0.75).
INSTANTIATE_TEST_SUITE_P(
    ProjectileKinds, ProjectileHit,
    ::testing::Values(
        Hit{"ShotOnEnemy", "skills/Shot", false, 0, true, "Boom0", {3.5f, 1.25f, 0}, {"explosion"}},
        Hit{"ShotOnEnemyCloseCombatType", "skills/Shot", false, 5, true, "Boom5", {3.5f, 1.25f, 0}, {"explosion"}},
        Hit{"ShotOnPlayer", "skills/Shot", true, 2, true, "Boom2", {-3.5f, -0.75f, 0}, {"explosion"}},
        Hit{"ShotOnPlayerCloseCombatType", "skills/Shot", true, 5, true, "Boom5", {-3.5f, -0.75f, 0}, {"hit1"}},
        Hit{"SilentShot", "skills/Shot", false, 2, false, "Boom2", {3.5f, 1.25f, 0}, {}},
        Hit{"MiniOnEnemy", "skills/MiniShot", false, 5, true, "Boom5", {3.5f, 1.25f, 0}, {"miniExplosion"}},
        Hit{"MiniOnPlayer", "skills/MiniShot", true, 0, true, "Boom0", {-3.5f, -0.75f, 0}, {"miniExplosion"}},
        Hit{"MiniOnPlayerCloseCombatType", "skills/MiniShot", true, 5, true, "Boom5", {-3.5f, -0.75f, 0}, {"hit1"}},
        Hit{"SilentMini", "skills/MiniShot", true, 5, false, "Boom5", {-3.5f, -0.75f, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- what a projectile flies through ---

struct Pass {
  const char* name;
  const char* tpl;
  bool isSkillOfEnemy;
  const char* tag;  // of the block in its way
};

void PrintTo(const Pass& p, std::ostream* os) { *os << p.name; }

struct ProjectilePass : skilltest::SkillArena, ::testing::WithParamInterface<Pass> {};

TEST_P(ProjectilePass, FliesOnLeavingNoMark) {
  const Pass& p = GetParam();
  // The block spans y -1 to 1 at x 0, right in the flight path and clear of both fighters'
  // targets. Block also gives it a DamageRecorder, so a damage message sent to it would show up in
  // its hits.
  SceneObject* block = Block("InTheWay", p.tag, {0, 0, 0}, {1, 2});
  auto* shot = SpawnSkill<game::SkillObject>(p.tpl, {0, BELOW, 0});
  shot->isSkillOfEnemy = p.isSkillOfEnemy;
  Ref<SceneObject> alive(&shot->Object());
  Ref<SceneObject> blockAlive(block);
  tw.StepSeconds(1);
  ASSERT_TRUE(alive);
  // Unhindered, the projectile gets to about -2.5 + 6 = 3.5 after one second, so anything above
  // 1.5 means that it crossed the whole block.
  EXPECT_GT(alive->transform.Position().y, 1.5f) << "past the block";
  EXPECT_TRUE(blockAlive);
  EXPECT_TRUE(block->GetComponent<skilltest::DamageRecorder>()->hits.empty());
  EXPECT_EQ(Explosions(), 0u);
  EXPECT_TRUE(PlayedClips().empty());
}

// Shots and mini shots are tried against their own side. The blast is tried against the player
// from both sides, because it passes the player even when it belongs to the enemy.
INSTANTIATE_TEST_SUITE_P(
    InTheWay, ProjectilePass,
    ::testing::Values(Pass{"PlayersShotThroughPlayer", "skills/Shot", false, "Player"},
                      Pass{"EnemysShotThroughEnemy", "skills/Shot", true, "Enemy"},
                      Pass{"ShotThroughTeleportingFighter", "skills/Shot", false, "Teleporting"},
                      Pass{"ShotThroughEnemyProjectileTaggedSkillEnemy", "skills/Shot", false, "SkillEnemy"},
                      Pass{"MiniThroughOwnFighter", "skills/MiniShot", true, "Enemy"},
                      Pass{"MiniThroughSkill", "skills/MiniShot", false, "Skill"},
                      Pass{"BlastThroughPlayer", "skills/Blast", true, "Player"},
                      Pass{"BlastThroughOwnPlayer", "skills/Blast", false, "Player"},
                      Pass{"BlastThroughSkill", "skills/Blast", false, "Skill"},
                      Pass{"EnemysBlastThroughEnemy", "skills/Blast", true, "Enemy"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- two skill objects, and the other kinds ---

using Projectiles = skilltest::SkillArena;

TEST_F(Projectiles, TwoSkillObjectsEndEachOtherWithOneBangWhateverTheirSoundSwitch) {
  // The first made hears the contact first: it ends the other and marks the spot.
  auto* rising = SpawnSkill<game::SkillObject>("skills/Shot", {0, BELOW, 0});
  // The turn of 30 degrees marks this object: the effect must show the same rotation, which proves
  // that it is placed at the object that was met and not at the one that noticed the contact.
  auto* waiting = SpawnSkill<game::SkillObject>("skills/Shot", {0, 0, 0}, Quat::Euler(0, 0, 30));
  // The two types differ so that the effect's name tells whose type was used: Boom5 stands for the
  // rising shot, Boom0 would stand for the waiting one.
  rising->typeExplosion = 5;
  // Even with its sound switched off the rising shot must give the "explosion" clip, unlike a hit
  // on a fighter, where this switch silences it.
  rising->hasExplosionSound = false;
  waiting->isSkillOfEnemy = true;
  waiting->typeExplosion = 0;
  waiting->moveSpeedY = 0;
  Ref<SceneObject> risingAlive(&rising->Object()), waitingAlive(&waiting->Object());
  // Half a second lifts the rising shot 3 units, from -2.5 to 0.5, enough to reach the one waiting
  // at the origin.
  tw.StepSeconds(0.5f);
  EXPECT_FALSE(waitingAlive);
  ExpectRemoved(risingAlive, "the rising shot");
  ASSERT_EQ(Explosions(), 1u);
  SceneObject* fx = RootNamed("Boom5");
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(Near(fx->transform.Position(), {0, 0, 0}));
  EXPECT_TRUE(Near(fx->transform.Rotation(), Quat::Euler(0, 0, 30)));
  EXPECT_EQ(PlayedClips(), Sounds{"explosion"});
  EXPECT_TRUE(EnemyHits().empty());
  EXPECT_TRUE(PlayerHits().empty());
}

TEST_F(Projectiles, AnExplosionSkillStopsOnEachEnemyItMeetsAndPlaysItsExplosion) {
  // This enemy spans y 2.5 to 3.5 straight above the first one and keeps its own list of hits, so
  // the two contacts can be told apart.
  SceneObject* second = Block("SecondEnemy", "Enemy", {3, 3, 0});
  auto* blast = SpawnSkill<game::ExplosionSkill>("skills/Blast", {3, BELOW, 0});
  Ref<SceneObject> alive(&blast->Object());
  auto* anim = blast->GetComponent<platform::AnimationPlayer>();
  tw.Step();
  EXPECT_EQ(anim->CurrentState(), "Fly");
  // With the frame before it this brings the blast to about y 0, inside the first enemy but well
  // below the second.
  tw.StepSeconds(0.4f);
  ASSERT_EQ(EnemyHits(), std::vector<float>{20});
  EXPECT_EQ(blast->moveSpeedX, 0) << "horizontal travel stops";
  EXPECT_EQ(blast->moveSpeedY, 6) << "vertical travel goes on";
  EXPECT_EQ(anim->CurrentState(), "Explosion");
  EXPECT_EQ(RootsNamed("Boom0").size(), 1u);
  EXPECT_EQ(PlayedClips(), Sounds{"explosion"});
  // Another 3.6 units bring it to about y 3.6, through the second enemy and still under the view's
  // top at 5, so it must be alive.
  tw.StepSeconds(0.6f);  // rising on into the second enemy
  ASSERT_TRUE(alive) << "it does not end itself on contact";
  EXPECT_EQ(second->GetComponent<skilltest::DamageRecorder>()->hits, std::vector<float>{20});
  EXPECT_EQ(RootsNamed("Boom0").size(), 2u);
  EXPECT_EQ(PlayedClips(), (Sounds{"explosion", "explosion"}));
  // Staying in contact while rising through the first enemy must not add damage: a contact counts
  // on entry only.
  EXPECT_EQ(EnemyHits().size(), 1u);
}

TEST_F(Projectiles, ALastingAreaHitsEveryEntryAndEndsOtherSkillsButNeverItself) {
  auto* area = SpawnSkill<game::SkillObjectDontDestroy>("skills/Area", {0, 0, 0});
  area->hasExplosionSound = false;
  Ref<SceneObject> alive(&area->Object());
  SceneObject* enemy = Enemy();
  for (int pass = 1; pass <= 2; ++pass) {
    // Moving the target in and out again makes a fresh entry in each pass. The three frames after
    // each move let the contact begin and end before the next one.
    enemy->transform.SetPosition({0, 0, 0});
    tw.Step(3);
    enemy->transform.SetPosition({3, 0, 0});
    tw.Step(3);
    // Three frames inside the area give a single hit, so the count equals the number of passes and
    // not the number of frames.
    EXPECT_EQ(EnemyHits().size(), static_cast<size_t>(pass));
    EXPECT_EQ(RootsNamed("Boom5").size(), static_cast<size_t>(pass));
  }
  EXPECT_EQ(EnemyHits(), (std::vector<float>{8, 8}));
  EXPECT_TRUE(PlayedClips().empty()) << "its hits on fighters are silent";

  // Another skill object is ended with a bang at its own place; the area stays.
  auto* shot = SpawnSkill<game::SkillObject>("skills/Shot", {0, BELOW, 0});
  // The switch that kept the area's hits on fighters silent does not cover this clash, which is
  // expected to play "explosion".
  shot->isSkillOfEnemy = true;
  Ref<SceneObject> shotAlive(&shot->Object());
  tw.StepSeconds(0.5f);
  EXPECT_FALSE(shotAlive);
  EXPECT_TRUE(alive);
  EXPECT_EQ(PlayedClips(), Sounds{"explosion"});
  EXPECT_EQ(RootsNamed("Boom5").size(), 3u);
  EXPECT_EQ(Explosions(), 3u);

  // It has no flight and nothing ends it on leaving the view.
  area->Object().transform.SetPosition({40, 0, 0});
  tw.Step(3);
  EXPECT_TRUE(alive);
  EXPECT_TRUE(Near(alive->transform.Position(), {40, 0, 0}));
}

TEST_F(Projectiles, HitsLandWithoutASoundManagerOrEffectSpawner) {
  // Destroying the root takes the sound manager's whole object tree away, not just the object that
  // holds the script.
  W().Destroy(game::SoundManager::Instance->GetObject().Root());
  W().Destroy(&Effects()->Object());
  // A frame passes before the shot is made, so it flies in a world where both helpers are already
  // gone.
  tw.Step();
  auto* shot = SpawnSkill<game::SkillObject>("skills/Shot", {3, BELOW, 0});
  Ref<SceneObject> alive(&shot->Object());
  tw.StepSeconds(1);
  // Damage must arrive in full although neither effect nor sound can be produced; the lack of a
  // spawner only leaves a log line.
  EXPECT_EQ(EnemyHits(), std::vector<float>{12});
  EXPECT_TRUE(tw.LogContains("no effect spawner"));
  EXPECT_EQ(Explosions(), 0u);
  ExpectRemoved(alive, "the projectile");
}

// --- flight ---

// Faces the way the test says: the flight asks the object's own class for its direction.
class Facing : public game::SkillObject {
 public:
  int32_t direction = 1;
  int32_t GetIntDirection() override { return direction; }
};
// Runs during static initialisation, before any test adds the class. The comma expression discards
// the result of Register and gives the constant its value.
const bool FACING_REGISTERED = (platform::Registry::Global().Register<Facing>("Facing"), true);

// Half a second of flight gives x = speedX * 0.5 * direction and y = 3 + speedY * 0.5. For
// direction -1 with speeds 2 and 3 that is x -1 and y 4.5: only x is mirrored. The start depth of
// 2 must become 0.
TEST_F(Projectiles, FlightMirrorsOnlyTheHorizontalSpeedAndKeepsToTheFlatPlane) {
  struct Case {
    int32_t direction;
    float speedX, speedY;
  } cases[] = {{1, 4, 0}, {-1, 4, 0}, {1, 2, 3}, {-1, 2, 3}, {-1, 0, -3}, {1, -4, 0}};
  for (const Case& c : cases) {
    SceneObject* o = tw.Create("Flyer");
    o->transform.SetPosition({0, 3, 2});
    auto* f = o->AddComponent<Facing>();
    f->direction = c.direction;
    f->moveSpeedX = c.speedX;
    f->moveSpeedY = c.speedY;
    tw.Step(30);
    EXPECT_TRUE(Near(o->transform.Position(), {c.speedX * 0.5f * c.direction, 3 + c.speedY * 0.5f, 0}, 1e-3f))
        << c.direction << " " << c.speedX << " " << c.speedY;
    W().Destroy(o);
  }
}

TEST_F(Projectiles, TheFacingOfTheObjectTurnsItsFlight) {
  // Apart, or the two skill objects would end each other.
  auto* right = SpawnSkill<game::SkillObject>("skills/Shot", {0, 2, 0});
  // Half a turn about the y axis makes the object face left, so the same positive speed of 4 must
  // carry it to x -2 instead of 2.
  auto* left = SpawnSkill<game::SkillObject>("skills/Shot", {0, 4, 0}, Quat::Euler(0, 180, 0));
  for (auto* s : {right, left}) {
    s->moveSpeedX = 4;
    s->moveSpeedY = 0;
  }
  Ref<SceneObject> r(&right->Object()), l(&left->Object());
  tw.Step(30);
  ASSERT_TRUE(r && l);
  EXPECT_NEAR(r->transform.Position().x, 2, 1e-3f);
  EXPECT_NEAR(l->transform.Position().x, -2, 1e-3f);
}

TEST_F(Projectiles, EachFlyingKindEndsOnLeavingTheView) {
  std::vector<Ref<SceneObject>> flying;
  float x = -6;  // apart, so they do not meet each other
  for (const char* tpl : {"skills/Shot", "skills/MiniShot", "skills/Blast"}) {
    // The increment happens inside the position, so the three start at x -2, 2 and 6. At y 3 they
    // are also above the fighters' targets.
    auto* s = SpawnSkill<game::SkillObject>(tpl, {x += 4, 3, 0});
    s->moveSpeedY = 12;
    flying.emplace_back(&s->Object());
  }
  // Six frames at 12 units/s add 1.2, which gives y 4.2, just inside the view. The half second
  // after that leads far beyond its top.
  tw.Step(6);
  for (auto& f : flying) ASSERT_TRUE(f) << "still in view";
  tw.StepSeconds(0.5f);  // past the top of the view at y 5
  for (auto& f : flying) EXPECT_FALSE(f);
}

}  // namespace
