// Particle effects: bursts, rates, lifetimes in scaled time, drawing, and self-destruction.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEffect.h"

using namespace platform;

namespace {

// Runs a ParticleEffect in a test world and checks what it leaves behind: live particles, draw
// commands, or the object itself. Each test but the seed one gets its effect from Effect, may
// change further fields, and then steps the world, since the burst only comes out in the first
// step. Where a test counts everything emitted over several cycles or seconds, the lifetime is
// long enough that nothing has died yet.
struct ParticleTest : ::testing::Test, test::RenderFixture {
  ParticleEffect* Effect(int burst, float rate = 0, float duration = 1, float lifetime = 0.5f) {
    SceneObject* o = tw.Create("fx");
    auto* p = o->AddComponent<ParticleEffect>();
    p->burstCount = burst;
    p->rate = rate;
    p->duration = duration;
    p->startLifetime = lifetime;
    return p;
  }
};

TEST_F(ParticleTest, BurstShowsAtOnceAndRunsOutAfterItsLifetime) {
  ParticleEffect* p = Effect(20, 0, 1, 0.5f);
  tw.Step();
  EXPECT_EQ(p->ParticleCount(), 20u);
  EXPECT_EQ(Render().BuildDrawList().commands.size(), 20u);
  tw.StepSeconds(0.45f);
  EXPECT_EQ(p->ParticleCount(), 20u);
  // About 0.55 s have now passed, over the 0.5 s lifetime but inside the 1 s cycle, so the effect
  // is empty yet still playing.
  tw.StepSeconds(0.1f);
  EXPECT_EQ(p->ParticleCount(), 0u);
  EXPECT_TRUE(p->IsPlaying()) << "the cycle lasts a second";
  tw.StepSeconds(0.5f);
  EXPECT_FALSE(p->IsPlaying());
}

TEST_F(ParticleTest, RateEmitsOverTheDurationOnly) {
  ParticleEffect* p = Effect(0, 30, 1, 5);
  tw.StepSeconds(2);
  EXPECT_NEAR(static_cast<int>(p->ParticleCount()), 30, 1);
}

TEST_F(ParticleTest, LoopingBurstsEveryCycle) {
  ParticleEffect* p = Effect(5, 0, 0.5f, 10);
  p->loop = true;
  tw.Step();
  // Cycles start at 0, 0.5 and 1.0 s, and 3 bursts of 5 make 15.
  tw.StepSeconds(1.2f);  // two more cycles have begun
  EXPECT_EQ(p->ParticleCount(), 15u);
}

TEST_F(ParticleTest, CapsAtMaxParticles) {
  ParticleEffect* p = Effect(50);
  p->maxParticles = 8;
  tw.Step();
  EXPECT_EQ(p->ParticleCount(), 8u);
}

TEST_F(ParticleTest, StandsStillWhileTimeIsStopped) {
  ParticleEffect* p = Effect(3, 0, 1, 0.5f);
  p->startSpeed = 2;
  tw.Step();
  Vec2 before = p->Particles()[0].position;
  Time::SetScale(0);
  tw.StepSeconds(3);
  // The scale is static state, not part of this world, so it is put back before the test ends.
  Time::SetScale(1);
  EXPECT_EQ(p->ParticleCount(), 3u);
  EXPECT_EQ(p->Particles()[0].position, before);
}

TEST_F(ParticleTest, ParticlesFlyAlongTheConeAndFall) {
  ParticleEffect* p = Effect(10, 0, 1, 5);
  p->direction = 0;
  p->spread = 0;
  p->startSpeed = 3;
  p->gravity = 10;
  p->Object().transform.SetPosition({1, 2, 0});
  tw.Step();
  EXPECT_EQ(p->Particles()[0].position, Vec2(1, 2));
  // Half a second at gravity 10 gives a fall speed near 5, and x goes from 1 to about 2.5; the
  // bounds leave room for the frame steps.
  tw.StepSeconds(0.5f);
  for (auto& q : p->Particles()) {
    EXPECT_NEAR(q.velocity.x, 3, 1e-4);
    EXPECT_LT(q.velocity.y, -4.5f);
    EXPECT_GT(q.position.x, 2.4f);
    EXPECT_LT(q.position.y, 2);
  }
}

TEST_F(ParticleTest, FacingLeftTurnsTheEmission) {
  ParticleEffect* p = Effect(4, 0, 1, 5);
  p->direction = 0;
  p->spread = 0;
  p->Object().transform.SetLocalEulerAngles({0, 180, 0});
  tw.Step();
  for (auto& q : p->Particles()) EXPECT_LT(q.velocity.x, 0);
}

TEST_F(ParticleTest, SizeAndColourFollowTheParticlesAge) {
  ParticleEffect* p = Effect(1, 0, 1, 1);
  p->startSpeed = 0;
  p->startSize = 1;
  p->endSize = 0;
  p->startColor = {1, 0, 0, 1};
  p->endColor = {0, 0, 1, 0};
  p->additive = true;
  tw.Step();
  tw.StepSeconds(0.5f);
  const DrawCommand& c = Render().BuildDrawList().commands.at(0);
  // With a lifetime of 1 s the age is also the fraction of life used up; at 0.5 the side is half a
  // unit, 36 px.
  float k = p->Particles()[0].age;
  EXPECT_NEAR(c.size.y, (1 - k) * 72, 1e-3);
  EXPECT_NEAR(c.tint.r, 1 - k, 1e-5);
  EXPECT_NEAR(c.tint.b, k, 1e-5);
  EXPECT_EQ(c.blend, BlendMode::Additive);
  EXPECT_EQ(c.sprite, "glow");
  EXPECT_FLOAT_EQ(c.center.x, 640);
}

TEST_F(ParticleTest, DestroysItsObjectAfterDurationPlusLifetime) {
  ParticleEffect* p = Effect(5, 0, 0.5f, 0.3f);
  p->destroyAfter = true;
  p->Play();  // the flag was set after the enable hook had already started it
  Ref<SceneObject> obj(&p->Object());
  // The end is due at 0.5 + 0.3 = 0.8 s; the two checks look at 0.75 and 0.85 s.
  tw.StepSeconds(0.75f);
  EXPECT_TRUE(obj);
  tw.StepSeconds(0.1f);
  EXPECT_FALSE(obj);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
  auto run = [](uint64_t seed) {
    test::TestWorld w(seed);
    auto* p = w.Create("fx")->AddComponent<ParticleEffect>();
    p->burstCount = 6;
    w.Step(10);
    std::vector<float> xs;
    for (auto& q : p->Particles()) xs.push_back(q.position.x);
    return xs;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
