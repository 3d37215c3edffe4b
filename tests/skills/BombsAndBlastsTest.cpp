// The multi-bomb's small bombs (tilt, flight for the slowed game, homing, contact, a bomb left with
// nobody to hit) and the multi-blast's burst (spawn points in turn, its sound, data that cannot burst).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "skills/MarrakMultiBlast.h"
#include "skills/MiniBomb.h"
#include "skills/SkillArena.h"

namespace {

using platform::Quat;
using platform::Ref;
using platform::SceneObject;
using platform::Vec3;

constexpr float STEP = test::TestWorld::STEP;

struct Bombs : skilltest::SkillArena {
  Bombs() {
    // The enemy fighter the bombs aim at stands at (3.5, -2); 2 above it is inside the enemy's box.
    game::EnemyControler::instance->health = 50;
  }
  ~Bombs() override { platform::Time::SetScale(1); }

  game::MiniBomb* Throw(Vec3 at, Quat rotation = {}, float timescale = 0.2f) {
    SceneObject* o = tw.Create("Bomb");
    o->tag = "Skill";
    o->transform.SetPosition(at);
    o->transform.SetRotation(rotation);
    o->AddComponent<platform::Rigidbody2D>()->bodyType = platform::BodyType::Kinematic;
    auto* box = o->AddComponent<platform::BoxCollider2D>();
    box->size = {0.4f, 0.4f};
    box->isTrigger = true;
    auto* bomb = o->AddComponent<game::MiniBomb>();
    bomb->damage = 4;
    bomb->moveSpeed = 6;
    bomb->timeExplosion = 0.3f;
    bomb->deltaYPosition = 2;
    bomb->timescale = timescale;
    return bomb;
  }
  static float TiltOf(const game::MiniBomb& b) {
    float z = b.GetTransform().EulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

TEST_F(Bombs, FacesItsThrowTiltedAtRandomAndFliesAlongTheTilt) {
  struct Case {
    const char* name;
    Quat rotation;
    float direction;  // of x
  } cases[] = {{"right", {}, 1}, {"left", Quat::Euler(0, 180, 0), -1}};
  for (const Case& c : cases) {
    for (int i = 0; i < 12; ++i) {
      game::MiniBomb* b = Throw({-20, 0, 0}, c.rotation);
      tw.Step();  // its first frame draws its tilt and flight time
      float tilt = TiltOf(*b);
      EXPECT_GE(tilt, -15.001f) << c.name;
      EXPECT_LE(tilt, 39.001f) << c.name;
      EXPECT_NEAR(tilt, std::round(tilt), 1e-3f) << c.name << ": a whole number of degrees";
      EXPECT_GE(b->timeMove, 0.05f) << c.name;
      EXPECT_LE(b->timeMove, 0.25f) << c.name;
      EXPECT_EQ(b->GetTransform().FacingRight(), c.direction > 0) << c.name;
      Vec3 before = b->GetTransform().Position();
      tw.Step();
      Vec3 moved = b->GetTransform().Position() - before;
      EXPECT_GT(moved.x * c.direction, 0) << c.name;
      // Rising for an upward tilt, falling for a downward one, the same whichever way it faces.
      if (std::fabs(tilt) > 1) {
        EXPECT_EQ(moved.y > 0, tilt > 0) << c.name << " tilt " << tilt;
      }
      tw.World().Destroy(&b->Object());
    }
  }
}

// The bomb's numbers are meant for the game slowed to its timescale; at full speed it flies out
// 1/timescale times faster and its waits are that much shorter, while its homing keeps moveSpeed
// a real second.
TEST_F(Bombs, FlightAndWaitsFollowTheBombsTimescaleHomingTheRealOne) {
  struct Case {
    float globalScale, bombScale;
    float outSpeed;   // units a real second while flying out
    float homeSpeed;  // units a real second while homing
  } cases[] = {{1, 0.2f, 30, 6}, {0.2f, 0.2f, 6, 6}, {0.5f, 0.5f, 6, 6}, {1, 1, 6, 6}};
  for (const Case& c : cases) {
    platform::Time::SetScale(c.globalScale);
    game::MiniBomb* b = Throw({-8, 0, 0}, {}, c.bombScale);
    tw.Step();
    b->GetTransform().SetEulerAngles({0, 0, 0});  // level, to measure the speed on x
    float outTime = b->timeMove * c.bombScale / c.globalScale;  // real seconds
    Vec3 p0 = b->GetTransform().Position();
    tw.Step();
    EXPECT_NEAR(b->GetTransform().Position().x - p0.x, c.outSpeed * STEP, 1e-3f) << c.globalScale << "/" << c.bombScale;
    // Hover, then homing: the wait is timeExplosion real seconds at the bomb's timescale.
    tw.StepSeconds(outTime + b->timeExplosion * c.bombScale / c.globalScale + 2 * STEP);
    ASSERT_TRUE(b->hasStop);
    ASSERT_TRUE(b->isMoving) << c.globalScale << "/" << c.bombScale;
    Vec3 h0 = b->GetTransform().Position();
    tw.Step();
    Vec3 h1 = b->GetTransform().Position();
    float step = std::hypot(h1.x - h0.x, h1.y - h0.y);
    EXPECT_NEAR(step, c.homeSpeed * STEP, 1e-3f) << c.globalScale << "/" << c.bombScale;
    EXPECT_EQ(h1.z, 0);
    tw.World().Destroy(&b->Object());
    tw.Step();
  }
}

TEST_F(Bombs, StandsStillWhileTheGameIsPaused) {
  game::MiniBomb* b = Throw({-8, 0, 0});
  tw.StepSeconds(0.3f);  // homing by now
  ASSERT_TRUE(b->isMoving);
  platform::Time::SetScale(0);
  Vec3 held = b->GetTransform().Position();
  tw.Step(30);
  EXPECT_TRUE(skilltest::Near(b->GetTransform().Position(), held));
}

TEST_F(Bombs, HomesOntoTheEnemyAndHitsItOnceWithTheSmallExplosionSound) {
  platform::Time::SetScale(0.2f);
  game::MiniBomb* b = Throw({-2, 0, 0});
  Ref<SceneObject> alive(&b->Object());
  tw.StepSeconds(2.5f);
  ASSERT_EQ(EnemyHits(), std::vector<float>{4});
  EXPECT_TRUE(PlayerHits().empty());
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"miniExplosion"});
  // Contact does not end it (its explosion state does): it stays, and hits no second time.
  tw.StepSeconds(1);
  EXPECT_EQ(EnemyHits().size(), 1u);
}

// A bomb with nobody to hit bursts harmlessly after a moment: it never hangs in the air for the
// next enemy to walk into.
TEST_F(Bombs, LeftWithNobodyToHitItBurstsWithoutDamage) {
  struct Case {
    const char* name;
    void (*change)(Bombs&);
  } cases[] = {
      {"the enemy moved away", [](Bombs& f) { f.Enemy()->transform.SetPosition({3, 20, 0}); }},
      {"the enemy fell", [](Bombs&) { game::EnemyControler::instance->health = 0; }},
      {"the match has no enemy any more", [](Bombs&) { game::EnemyControler::instance.Reset(); }},
  };
  for (const Case& c : cases) {
    game::EnemyControler::instance = EnemyFighter->GetComponent<game::EnemyControler>();
    game::EnemyControler::instance->health = 50;
    Enemy()->transform.SetPosition({3, 0, 0});
    platform::Time::SetScale(0.2f);
    game::MiniBomb* b = Throw({-2, 0, 0});
    Ref<SceneObject> alive(&b->Object());
    tw.Step();
    c.change(*this);
    tw.StepSeconds(game::MiniBomb::LINGER + 2.5f);
    EXPECT_FALSE(alive) << c.name;
    EXPECT_TRUE(EnemyHits().empty()) << c.name;
  }
}

TEST_F(Bombs, PassesThePlayerAndOtherProjectilesBy) {
  Block("Shot", "Skill", {-2, 0.2f, 0});
  Player()->transform.SetPosition({-2, -0.2f, 0});
  game::MiniBomb* b = Throw({-2, 0, 0});
  Ref<SceneObject> shot(W().Find("Shot"));
  tw.Step(3);
  EXPECT_TRUE(PlayerHits().empty());
  EXPECT_TRUE(shot);
  EXPECT_TRUE(W().Find("Bomb") == &b->Object());
}

// --- the burst ---

struct Burst : skilltest::SkillArena {
  game::MarrakMultiBlast* blaster = nullptr;
  Burst() {
    SceneObject* o = tw.Create("Blaster");
    blaster = o->AddComponent<game::MarrakMultiBlast>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* point = tw.Create("Point" + std::to_string(i), o);
      point->transform.SetPosition({-20, static_cast<float>(10 * i), 0});
      blaster->blastPositions.emplace_back(point);
    }
    blaster->blastObj = {"skills/MiniShot", platform::TemplateLibrary::Global().Get("skills/MiniShot")};
    blaster->maxIndex = 3;
  }
  // The spawn point of each blast, by its height, in the order they came.
  std::vector<int> Points() {
    std::vector<int> out;
    for (SceneObject* s : RootsNamed("MiniShot")) out.push_back(static_cast<int>(std::lround(s->transform.Position().y / 10)));
    return out;
  }
};

TEST_F(Burst, OneBlastAFrameFromThePointsInTurnWithTheSoundOnEvenOnes) {
  struct Case {
    float skillTime, deltaTime;
    int32_t startIndex;
    std::vector<int> points;
    size_t sounds;
  } cases[] = {
      {0.1f, 0.02f, 2, {2, 0, 1, 2, 0}, 4},
      {0.05f, 0.02f, 0, {0, 1, 2}, 2},  // 2.5 steps: rounded up
      {0.02f, 0.02f, 1, {1}, 0},
      {0, 0.02f, 0, {}, 0},
      {-1, 0.02f, 0, {}, 0},
  };
  for (const Case& c : cases) {
    for (SceneObject* s : RootsNamed("MiniShot")) W().Destroy(s);
    tw.Step();
    Mixer().ClearPlays();
    blaster->skillTime = c.skillTime;
    blaster->deltaTime = c.deltaTime;
    blaster->currentIndex = c.startIndex;
    blaster->GenMultiBlast();
    tw.Step();  // the first blast comes at the end of the frame it was asked in
    EXPECT_EQ(Points().size(), std::min<size_t>(1, c.points.size())) << c.skillTime;
    std::vector<size_t> perFrame;
    for (int frame = 0; frame < 8; ++frame) {
      size_t before = Points().size();
      tw.Step();
      perFrame.push_back(Points().size() - before);
    }
    EXPECT_EQ(Points(), c.points) << c.skillTime;
    for (size_t n : perFrame) EXPECT_LE(n, 1u) << c.skillTime;
    EXPECT_EQ(PlayedClips(), std::vector<std::string>(c.sounds, "smallBlast")) << c.skillTime;
    // The next burst goes on from where this one stopped.
    EXPECT_EQ(blaster->currentIndex, (c.startIndex + static_cast<int32_t>(c.points.size())) % 3) << c.skillTime;
  }
}

TEST_F(Burst, DataThatCouldNotEndOrHasNoPointSaysSoAndSpawnsNothing) {
  struct Case {
    const char* name;
    float deltaTime;
    int32_t maxIndex;
    const char* says;
  } cases[] = {
      {"no step", 0, 3, "deltaTime is not above 0"},
      {"a step backwards", -0.02f, 3, "deltaTime is not above 0"},
      {"no points in the cycle", 0.02f, 0, "maxIndex 0 is not within the 3 blastPositions"},
      {"more points than given", 0.02f, 4, "maxIndex 4 is not within the 3 blastPositions"},
  };
  for (const Case& c : cases) {
    blaster->skillTime = 0.1f;
    blaster->deltaTime = c.deltaTime;
    blaster->maxIndex = c.maxIndex;
    blaster->GenMultiBlast();
    tw.Step(6);
    EXPECT_TRUE(Points().empty()) << c.name;
    EXPECT_TRUE(tw.LogContains(c.says)) << c.name;
  }
}

}  // namespace
