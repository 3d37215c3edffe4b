// The growing beam: its length, place and end piece frame by frame at any time scale and facing,
// what its contact does, and what ends its whole set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "skills/SkillArena.h"
#include "skills/VeltoSkillObject.h"

namespace {

using platform::Quat;
using platform::Ref;
using platform::SceneObject;
using platform::Vec3;

// Where the damage arrives, how many explosions stood already: the damage must come first.
class OrderRecorder : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<OrderRecorder>& c) { c.Operation("GetDamage", &OrderRecorder::GetDamage); }
  std::vector<size_t> explosionsBefore;
  void GetDamage(float) {
    size_t n = 0;
    for (SceneObject* r : GetWorld().Roots())
      if (r->name.rfind("Boom", 0) == 0 && !r->IsDestroyed()) ++n;
    explosionsBefore.push_back(n);
  }
};

struct Beam : skilltest::SkillArena {
  Beam() { platform::Registry::Global().Register<OrderRecorder>("OrderRecorder"); }
  ~Beam() override { platform::Time::SetScale(1); }

  // A set-up at `at`, facing right or (turned about y) left; high above both targets.
  game::VeltoSkillObject* SpawnBeam(Vec3 at, bool right, float maxSize = 20) {
    SceneObject* setUp = SpawnNamed("skills/BeamSetUp", at, right ? Quat{} : Quat::Euler({0, 180, 0}));
    auto* beam = setUp->FindChild("Beam")->GetComponent<game::VeltoSkillObject>();
    beam->maxSize = maxSize;
    return beam;
  }
};

struct Growth {
  const char* name;
  bool right;
  float scale;
  int frames;
};

void PrintTo(const Growth& g, std::ostream* os) { *os << g.name; }

struct BeamGrowth : Beam, ::testing::WithParamInterface<Growth> {};

// Per frame and by the time scale, whatever the frame's duration; the back edge stays put.
TEST_P(BeamGrowth, LengthPlaceAndEndPieceFollowTheTimeScaleAndFacing) {
  const Growth& g = GetParam();
  game::VeltoSkillObject* beam = SpawnBeam({0, 3, 0}, g.right);
  EXPECT_FLOAT_EQ(beam->startWidth, 1);
  EXPECT_FLOAT_EQ(beam->currentSize, 1);
  platform::Time::SetScale(g.scale);
  tw.Step(g.frames);
  const float size = 1 + 0.5f * g.scale * static_cast<float>(g.frames), d = g.right ? 1.0f : -1.0f;
  EXPECT_NEAR(beam->currentSize, size, 1e-4f);
  EXPECT_EQ(beam->GetIntDirection(), g.right ? 1 : -1);
  EXPECT_NEAR(beam->GetTransform().LocalScale().x, size, 1e-4f);
  const float originX = 0.5f * d;  // the start point, turned with its set-up
  EXPECT_TRUE(skilltest::Near(beam->GetTransform().Position(), {originX + (size - 1) / 2 * d, 3, 0}));
  // The back edge: where it was at creation.
  EXPECT_NEAR(beam->GetComponent<platform::BoxCollider2D>()->Bounds().center.x - size / 2 * d, 0, 1e-4f);
  SceneObject* end = beam->Object().Parent()->FindChild("End");
  EXPECT_TRUE(skilltest::Near(end->transform.Position(), {originX + size * d, 3.3f, 0}));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, BeamGrowth,
                         ::testing::Values(Growth{"Right", true, 1, 10}, Growth{"Left", false, 1, 10},
                                           Growth{"SlowMotion", true, 0.2f, 10}, Growth{"Paused", true, 0, 30},
                                           Growth{"PausedFacingLeft", false, 0, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Beam, EndsItsWholeSetUpTheFrameAfterItReachesItsFullLength) {
  // 1 unit long, half a unit a frame: 3 units after four frames.
  game::VeltoSkillObject* beam = SpawnBeam({0, 3, 0}, true, 3);
  Ref<SceneObject> setUp(beam->Object().Parent());
  tw.Step(4);
  ASSERT_TRUE(setUp);
  EXPECT_FLOAT_EQ(beam->currentSize, 3);
  tw.Step();
  EXPECT_FALSE(setUp) << "the start point and the end piece go with the beam";
}

TEST_F(Beam, AFullLengthNotAboveItsColliderEndsItOnTheFirstFrame) {
  game::VeltoSkillObject* beam = SpawnBeam({0, 3, 0}, true, 1);
  Ref<SceneObject> setUp(beam->Object().Parent());
  tw.Step();
  EXPECT_FALSE(setUp);
}

struct Contact {
  const char* name;
  bool isSkillOfEnemy;
  const char* touches;  // the tag of the block in its way
  bool lands;
  Vec3 effectAt;
};

void PrintTo(const Contact& c, std::ostream* os) { *os << c.name; }

struct BeamContact : Beam, ::testing::WithParamInterface<Contact> {};

TEST_P(BeamContact, LandsOnlyOnTheOtherSidesFighterAndRunsThroughEverythingElse) {
  const Contact& c = GetParam();
  SceneObject* block = Block("InTheWay", c.touches, {4, 3, 0});
  auto* order = block->AddComponent<OrderRecorder>();
  game::VeltoSkillObject* beam = SpawnBeam({0, 3, 0}, true);
  beam->isSkillOfEnemy = c.isSkillOfEnemy;
  Ref<SceneObject> setUp(beam->Object().Parent()), blockRef(block);
  tw.Step(12);  // the tip passes x = 4 after about six frames
  auto& hits = block->GetComponent<skilltest::DamageRecorder>()->hits;
  if (!c.lands) {
    EXPECT_TRUE(hits.empty());
    EXPECT_TRUE(setUp) << "the beam goes on growing";
    EXPECT_TRUE(blockRef) << "and leaves what it passes";
    EXPECT_GT(beam->currentSize, 6);
    EXPECT_EQ(Explosions(), 0u);
    return;
  }
  ASSERT_EQ(hits, std::vector<float>{9});
  EXPECT_FALSE(setUp);
  ASSERT_EQ(RootsNamed("Boom2").size(), 1u);
  EXPECT_TRUE(skilltest::Near(RootNamed("Boom2")->transform.Position(), c.effectAt));
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"miniExplosion"});
  // On the enemy the damage goes first; on the player the effect does.
  EXPECT_EQ(order->explosionsBefore, std::vector<size_t>{c.isSkillOfEnemy ? 1u : 0u});
}

// The effect spawner stands the enemy's effects at (3.5, 1.25), the player's at (-3.5, -0.75).
INSTANTIATE_TEST_SUITE_P(
    Targets, BeamContact,
    ::testing::Values(Contact{"PlayersBeamOnEnemy", false, "Enemy", true, {3.5f, 1.25f, 0}},
                      Contact{"EnemysBeamOnPlayer", true, "Player", true, {-3.5f, -0.75f, 0}},
                      Contact{"PlayersBeamThroughPlayer", false, "Player", false, {}},
                      Contact{"EnemysBeamThroughEnemy", true, "Enemy", false, {}},
                      Contact{"ThroughAProjectile", false, "Skill", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
