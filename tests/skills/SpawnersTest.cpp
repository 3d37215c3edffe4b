// The skill spawner's operations as animations call them, the effect spawner's placement of
// explosions, and short-lived particle effects.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEffect.h"
#include "skills/SkillObject.h"
#include "skills/SkillArena.h"

namespace {

using platform::Quat;
using platform::Value;
using platform::Vec3;
using skilltest::Near;

// Drives the caster's operations through the registry instead of direct calls. Call's result does
// not tell whether anything was spawned: it is true even for an index that the operation logs and
// skips.
struct SkillSpawner : skilltest::SkillArena {
  // Animation events reach the spawner by name, with the argument as data files write it.
  bool Call(const std::string& op, const Value& arg = {}) { return platform::Registry::Invoke(*Caster(), op, arg); }
  platform::SceneObject* Child(const std::string& name) { return Caster()->Object().FindChild(name); }
};

TEST_F(SkillSpawner, SumonObjectSwitchesOnTheWaitingObjectAtItsSpawnPointEveryTime) {
  platform::SceneObject* beam = Child("Beam");
  platform::SceneObject* muzzle = Child("Muzzle");
  ASSERT_FALSE(beam->ActiveSelf());
  // The index comes as a float here and as an integer further down; both must select entry 0.
  ASSERT_TRUE(Call("SumonObject", 0.0f));
  EXPECT_TRUE(beam->ActiveSelf());
  EXPECT_TRUE(Near(beam->transform.Position(), muzzle->transform.Position()));
  EXPECT_TRUE(Near(beam->transform.Rotation(), muzzle->transform.Rotation()));

  // Already on and moved away by its own flight: called again it starts over from the muzzle.
  beam->transform.SetPosition({4, 4, 0});
  // Position and rotation are both disturbed, so the second call has to restore each of them from
  // the muzzle.
  beam->transform.SetRotation({});
  ASSERT_TRUE(Call("SumonObject", int32_t{0}));
  EXPECT_TRUE(beam->ActiveSelf());
  EXPECT_TRUE(Near(beam->transform.Position(), muzzle->transform.Position()));
  EXPECT_TRUE(Near(beam->transform.Rotation(), muzzle->transform.Rotation()));
  // Spawned copies stand at the root of the scene while the Beam stays a child of the caster, so a
  // root of that name would be a copy.
  EXPECT_EQ(RootsNamed("Beam").size(), 0u) << "the waiting object is moved, not copied";
}

TEST_F(SkillSpawner, SumonDestroyableObjectSpawnsIndependentCopiesAtTheSpawnPoint) {
  platform::SceneObject* hand = Child("Hand");
  // Called twice without a frame between, so both copies come from the same hand position and can
  // be compared with it directly.
  ASSERT_TRUE(Call("SumonDestroyableObject", int32_t{1}));
  ASSERT_TRUE(Call("SumonDestroyableObject", int32_t{1}));
  auto shots = RootsNamed("Shot");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NE(shots[0], shots[1]);
  for (platform::SceneObject* s : shots) {
    EXPECT_EQ(s->Parent(), nullptr) << "a copy does not follow the fighter";
    EXPECT_TRUE(Near(s->transform.Position(), hand->transform.Position()));
    EXPECT_TRUE(Near(s->transform.Rotation(), hand->transform.Rotation()));
  }
  // Ending one copy leaves the other.
  W().Destroy(shots[0]);
  // The frame lets the destruction settle before the survivor is counted.
  tw.Step();
  EXPECT_EQ(RootsNamed("Shot").size(), 1u);
}

// Entry 0 is a scene object and entry 1 a template, so each operation is given the other's kind.
// Index 2 is the first one past the list and -1 lies below it; both ends must be checked before
// the list is read.
TEST_F(SkillSpawner, EntriesOfTheWrongKindOrPastTheListsAreLoggedAndSkipped) {
  struct Case {
    const char* op;
    int32_t index;
    const char* logged;
  } cases[] = {
      {"SumonObject", 1, "entry 1 is not an object of the scene"},
      {"SumonDestroyableObject", 0, "entry 0 is not a template"},
      {"SumonObject", 2, "no entry 2"},
      {"SumonDestroyableObject", -1, "no entry -1"},
  };
  for (const Case& c : cases) {
    // Emptying the log first keeps a message from an earlier case from satisfying this one.
    platform::Log::Clear();
    EXPECT_TRUE(Call(c.op, c.index));
    EXPECT_TRUE(tw.LogContains(c.logged)) << c.op << " " << c.index;
  }
  EXPECT_FALSE(Child("Beam")->ActiveSelf());
  EXPECT_TRUE(RootsNamed("Shot").empty());
}

TEST_F(SkillSpawner, ExtraEffectsSwitchOnOneEach) {
  ASSERT_TRUE(Call("ShowExtraEffect"));
  EXPECT_TRUE(Child("Aura")->ActiveSelf());
  // The second aura must still be off here, which shows that the two operations do not share an
  // effect.
  EXPECT_FALSE(Child("Aura2")->ActiveSelf());
  ASSERT_TRUE(Call("ShowExtraEffect2"));
  EXPECT_TRUE(Child("Aura2")->ActiveSelf());
}

TEST_F(SkillSpawner, GenCoinDropsTheCoinAtAFixedHeightWithNoRotation) {
  // Only the height is replaced: (2, 5, 0.5) becomes (2, -0.7, 0.5), with x and depth kept. The
  // second drop starts below -0.7 and is raised to it, so the height is neither a floor nor a
  // ceiling.
  Caster()->GenCoin({2, 5, 0.5f});
  Caster()->GenCoin({-1, -3, 0});
  auto coins = RootsNamed("Coin");
  ASSERT_EQ(coins.size(), 2u);
  EXPECT_TRUE(Near(coins[0]->transform.Position(), {2, -0.7f, 0.5f}));
  EXPECT_TRUE(Near(coins[1]->transform.Position(), {-1, -0.7f, 0}));
  EXPECT_TRUE(Near(coins[0]->transform.Rotation(), Quat{}));
}

TEST_F(SkillSpawner, SlowMotionRunsTheWholeGameAtOneFifthUntilNormalTime) {
  // At x 0 the shot rises between the two fighters' targets, so no hit ends it during the
  // measurement.
  auto* shot = SpawnSkill<game::SkillObject>("skills/Shot", {0, -4, 0});
  shot->moveSpeedY = 6;
  ASSERT_TRUE(Call("SlowTimeScale"));
  EXPECT_FLOAT_EQ(platform::Time::Scale(), 0.2f);
  tw.Step(30);
  // Thirty frames are half a second of real time but a tenth of a second of game time, so the shot
  // moves 6 * 0.1 = 0.6, from -4 to -3.4.
  EXPECT_NEAR(shot->GetTransform().Position().y, -4 + 6 * 0.2f * 0.5f, 1e-3f);
  ASSERT_TRUE(Call("NormalTimeScale"));
  EXPECT_FLOAT_EQ(platform::Time::Scale(), 1.0f);
  tw.Step(30);
  // At normal speed the same thirty frames add the full 3 units, which gives -0.4. The slow part
  // is kept and not made up for.
  EXPECT_NEAR(shot->GetTransform().Position().y, -4 + 0.6f + 3, 1e-3f);
}

// --- the effect spawner ---

using EffectSpawner = skilltest::SkillArena;

TEST_F(EffectSpawner, PublishesItselfOnItsFirstFrameAndALaterOneTakesOver) {
  EXPECT_EQ(game::EffectHelper::instance.Get(), Effects());
  platform::SceneObject* second = tw.Create("SecondEffects");
  auto* other = second->AddComponent<game::EffectHelper>();
  // Adding the component changes nothing yet; the shared reference moves with the newcomer's first
  // frame. Code that runs in between still reaches the earlier spawner.
  EXPECT_EQ(game::EffectHelper::instance.Get(), Effects()) << "not at creation";
  tw.Step();
  EXPECT_EQ(game::EffectHelper::instance.Get(), other);
}

TEST_F(EffectSpawner, ExplosionsBySideStandAtTheHitFighterAtTheAnchorsHeight) {
  struct Case {
    int32_t type;
    bool onPlayer;
    const char* name;
    Vec3 at;
    Quat rotation;
  } cases[] = {
      // x of the fighter, y of its side's anchor, z 0; the enemy's own turn, the player anchor's.
      {0, false, "Boom0", {3.5f, 1.25f, 0}, Quat::Euler(0, 180, 0)},
      {2, true, "Boom2", {-3.5f, -0.75f, 0}, Quat::Euler(0, 0, 20)},
      {5, false, "Boom5", {3.5f, 1.25f, 0}, Quat::Euler(0, 180, 0)},
      {5, true, "Boom5", {-3.5f, -0.75f, 0}, Quat::Euler(0, 0, 20)},
  };
  // With height -2 and depth 4 the expected place stays (-3.5, -0.75, 0): only the fighter's x is
  // taken, the height is the anchor's and the depth is zero.
  PlayerFighter->transform.SetPosition({-3.5f, -2, 4});  // neither the fighter's height nor depth counts
  for (const Case& c : cases) {
    Effects()->GenExplosionEffect(c.type, c.onPlayer);
    platform::SceneObject* fx = RootNamed(c.name);
    ASSERT_NE(fx, nullptr) << c.type << (c.onPlayer ? " on the player" : " on the enemy");
    EXPECT_TRUE(Near(fx->transform.Position(), c.at)) << c.name;
    EXPECT_TRUE(Near(fx->transform.Rotation(), c.rotation)) << c.name;
    // Boom5 appears in two cases, and RootNamed returns the first match, so the old effect has to
    // go before the next is made.
    W().Destroy(fx);
    tw.Step();
  }
}

TEST_F(EffectSpawner, ExplosionAtATransformTakesAllOfItsPlace) {
  platform::SceneObject* spot = tw.Create("Spot");
  spot->transform.SetPosition({1, 2, 3});
  spot->transform.SetRotation(Quat::Euler(0, 0, 45));
  // Passing a transform instead of a bool selects the other overload. This one keeps the depth of
  // 3, where the placement by side would set it to 0.
  Effects()->GenExplosionEffect(2, spot->transform);
  platform::SceneObject* fx = RootNamed("Boom2");
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(Near(fx->transform.Position(), {1, 2, 3}));
  EXPECT_TRUE(Near(fx->transform.Rotation(), Quat::Euler(0, 0, 45)));
}

TEST_F(EffectSpawner, MissingTemplatesAndFightersAreLoggedNotSpawned) {
  // Type 1 lies within the list but has no template, while type 9 is past its end. Both give the
  // same kind of message and no object.
  Effects()->GenExplosionEffect(1, false);  // a gap in the list
  EXPECT_TRUE(tw.LogContains("no explosion template for type 1"));
  Effects()->GenExplosionEffect(9, true);
  EXPECT_TRUE(tw.LogContains("no explosion template for type 9"));
  // The reference is static and outlives this test; the arena's constructor sets it again for the
  // next one.
  game::EnemyControler::instance.Reset();
  Effects()->GenExplosionEffect(0, false);
  EXPECT_TRUE(tw.LogContains("no enemy fighter"));
  EXPECT_EQ(Explosions(), 0u);
}

// --- particle effects ---

using ParticleSpawner = skilltest::SkillArena;

TEST_F(ParticleSpawner, EffectsGoOnTheEffectLayerAtDepthZeroForOneParticleLifetime) {
  // The depth of 5 is given to show that it is dropped: the effect must stand at z 0 with x, y and
  // rotation unchanged.
  Particles()->ExplosionEffect(1, {1, 2, 5}, Quat::Euler(0, 0, 90));
  platform::SceneObject* smoke = RootNamed("Smoke");
  ASSERT_NE(smoke, nullptr);
  EXPECT_TRUE(Near(smoke->transform.Position(), {1, 2, 0}));
  EXPECT_TRUE(Near(smoke->transform.Rotation(), Quat::Euler(0, 0, 90)));
  // The particle component is looked up through the children too, so it need not sit on the
  // spawned root itself.
  auto* effect = smoke->GetComponentInChildren<platform::ParticleEffect>();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->sortingLayer.name, "Effect");
  platform::Ref<platform::SceneObject> alive(smoke);
  tw.StepSeconds(0.75f);  // start lifetime 0.8 s, emission 2 s
  EXPECT_TRUE(alive);
  // The total is now 0.85 s, past the particle lifetime of 0.8 but far from the emission's 2 s, so
  // the removal must follow the lifetime.
  tw.StepSeconds(0.1f);
  EXPECT_FALSE(alive);
}

TEST_F(ParticleSpawner, RandomEffectsDrawEveryIndexAndNoneBeyond) {
  // A fixed seed makes the draws repeat from run to run, so the lower bounds below cannot fail by
  // chance.
  platform::Random::Seed(7);
  constexpr int DRAWS = 200;
  // No frame passes during the draws, so none of the effects runs out before it is counted.
  for (int i = 0; i < DRAWS; ++i) Particles()->GenRandomExplosionEffect({0, 0, 0}, {});
  size_t sparks = RootsNamed("Sparks").size(), smoke = RootsNamed("Smoke").size();
  // The sum equals the number of draws only if every draw picked an existing entry. An even choice
  // gives about 100 of each, and the bound of 50 leaves wide room for chance.
  EXPECT_EQ(sparks + smoke, static_cast<size_t>(DRAWS));
  EXPECT_GT(sparks, 50u);
  EXPECT_GT(smoke, 50u);
  EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST_F(ParticleSpawner, TheFirstSpawnerStaysTheSharedOneAndBadIndexesAreLogged) {
  EXPECT_EQ(game::SpecialEffectsHelper::Instance.Get(), Particles());
  tw.Create("Later")->AddComponent<game::SpecialEffectsHelper>();
  // Unlike the effect spawner, where the later one takes over, the first one here keeps the shared
  // place.
  EXPECT_EQ(game::SpecialEffectsHelper::Instance.Get(), Particles());

  Particles()->ExplosionEffect(2, {}, {});
  EXPECT_TRUE(tw.LogContains("no effect 2"));
  // With the list empty there is no index to draw, so the random spawn must log and return before
  // it picks one.
  Particles()->effects.clear();
  Particles()->GenRandomExplosionEffect({}, {});
  EXPECT_TRUE(tw.LogContains("no effects"));
  EXPECT_TRUE(RootsNamed("Sparks").empty());
}

}  // namespace
