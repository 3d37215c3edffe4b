// Collision layers: pairs on layers that never meet are never reported and never collide; the
// matrix file is checked; the game's own matrix keeps the pairs its scripts use.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "PhysicsTestKit.h"
#include "platform/core/ContentError.h"
#include "platform/physics/CollisionLayers.h"

using namespace platform;
using namespace test::physics;
using Strings = std::vector<std::string>;

namespace {

// Sets up a small layer matrix and checks which pairs of boxes are reported or collide under it.
// The matrix is one global object shared by the whole process, so the fixture replaces it before
// each test and loads the game's own file again afterwards. Layers are given to boxes by name, and
// physics looks at them on the next step. The file tests at the end use matrices of their own and
// leave the global one alone.
struct Layers : ::testing::Test {
  Layers() {
    Reports().clear();
    CollisionLayers& l = CollisionLayers::Global();
    l.Reset();
    for (const char* name : {"Shots", "Fighters", "Zones"}) l.Add(name);
    // The one pair set to meet among the three new layers; the other pairs between them stay
    // apart. The built-in Default layer needs no such call, as the cases below expect it to meet
    // both Zones and itself.
    l.SetMeet("Shots", "Fighters", true);
  }
  ~Layers() override { CollisionLayers::LoadGlobal(test::TestWorld::AssetsDir() + "/config/physics.json"); }

  // Makes a 1x1 kinematic trigger box and then puts it on the layer. The tests call it before
  // stepping, so no step sees the box on another layer.
  SceneObject* Trigger(const std::string& name, const std::string& layer, Vec2 at = {}) {
    SceneObject* o = MakeBox(tw, {name, at, {1, 1}, Kind::Kinematic, true});
    o->GetComponent<BoxCollider2D>()->SetLayer(layer);
    return o;
  }
  test::TestWorld tw;
};

struct MeetCase {
  const char* first;
  const char* second;
  bool meet;
};
void PrintTo(const MeetCase& c, std::ostream* os) { *os << c.first << "/" << c.second; }

class LayerPairs : public Layers, public ::testing::WithParamInterface<MeetCase> {};

TEST_P(LayerPairs, OnlyLayersThatMeetReportOverlaps) {
  const MeetCase& c = GetParam();
  Trigger("A", c.first);
  // 0.2 apart with a width of 1, the boxes overlap in each case, so the layers alone decide the
  // outcome.
  Trigger("B", c.second, {0.2f, 0});
  StepPhysics(tw, 2);
  // Two steps pass but each side is reported once: a lasting overlap is not reported again.
  EXPECT_EQ(Reports(), c.meet ? (Strings{"A+B", "B+A"}) : Strings{});
  // The count takes a pair once, although both of its objects report it.
  EXPECT_EQ(PhysicsOf(tw).OverlapCount(), c.meet ? 1u : 0u);
}

// Shots and Fighters appear in both orders because SetMeet was called for one order and must hold
// for both. A layer that was added does not meet even itself until told to.
INSTANTIATE_TEST_SUITE_P(Matrix, LayerPairs,
                         ::testing::Values(MeetCase{"Shots", "Fighters", true}, MeetCase{"Fighters", "Shots", true},
                                           MeetCase{"Shots", "Shots", false}, MeetCase{"Shots", "Zones", false},
                                           MeetCase{"Zones", "Zones", false}, MeetCase{"Default", "Zones", true},
                                           MeetCase{"Default", "Default", true}));

// Pairs are looked for from the triggers or, when solid boxes are fewer, from the solid boxes;
// either way the same pairs come out, the turned box tested by its shape, not its bounds.
struct CrowdCase {
  const char* label;
  bool zonesMeetZones;
  int farPosts;  // solid boxes far away: with 5, solids outnumber the triggers
};
void PrintTo(const CrowdCase& c, std::ostream* os) { *os << c.label; }

class Crowds : public Layers, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(Crowds, TheSamePairsWhicheverSideIsAsked) {
  const CrowdCase& c = GetParam();
  CollisionLayers::Global().SetMeet("Zones", "Zones", c.zonesMeetZones);
  SceneObject* wall = MakeBox(tw, {"Wall", {0, 0}});
  wall->transform.SetRotation(Quat::Euler(0, 0, 45));
  wall->GetComponent<BoxCollider2D>()->SetLayer("Fighters");
  // S1 and S2 leave a gap of 0.2 between them, so the wall is the sole thing either one touches.
  Trigger("S1", "Shots", {0.6f, 0});
  Trigger("S2", "Shots", {-0.6f, 0});
  SceneObject* corner = MakeBox(tw, {"S3", {0.8f, 0.8f}, {0.4f, 0.4f}, Kind::Kinematic, true});
  corner->GetComponent<BoxCollider2D>()->SetLayer("Shots");  // inside the wall's bounds, off its shape
  Trigger("Z1", "Zones", {5, 0});
  // Overlaps Z1 by half its width, so the two are reported exactly when Zones meet Zones.
  Trigger("Z2", "Zones", {5.5f, 0});
  // There are five triggers. The wall alone is fewer, while the wall and five posts make six
  // solids, which turns the search round. The posts are on a layer that Shots meet, so distance is
  // what keeps them out of the reports.
  for (int i = 0; i < c.farPosts; ++i)
    MakeBox(tw, {"Post", {-20.0f - 2 * static_cast<float>(i), 0}})->GetComponent<BoxCollider2D>()->SetLayer("Fighters");
  StepPhysics(tw, 2);
  // The order is compared too: whichever side the search starts from, the reports must come out in
  // the same sequence.
  Strings expected{"Wall+S1", "S1+Wall", "Wall+S2", "S2+Wall"};
  if (c.zonesMeetZones) expected.insert(expected.end(), {"Z1+Z2", "Z2+Z1"});
  EXPECT_EQ(Reports(), expected);
}

INSTANTIATE_TEST_SUITE_P(Sides, Crowds,
                         ::testing::Values(CrowdCase{"FromSolids", false, 0}, CrowdCase{"FromSolidsAndZones", true, 0},
                                           CrowdCase{"FromTriggers", false, 5},
                                           CrowdCase{"FromTriggersWithZones", true, 5}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(Layers, SolidBoxesOnLayersThatDoNotMeetPassThroughEachOther) {
  SceneObject* ground = MakeBox(tw, {"Ground", {0, -0.5f}, {20, 1}});
  ground->GetComponent<BoxCollider2D>()->SetLayer("Fighters");
  // Stands and Falls are 4 apart, so neither can hold the other up.
  SceneObject* stands = MakeBox(tw, {"Stands", {-2, 1}, {1, 1}, Kind::Dynamic});
  stands->GetComponent<BoxCollider2D>()->SetLayer("Shots");
  SceneObject* falls = MakeBox(tw, {"Falls", {2, 1}, {1, 1}, Kind::Dynamic});
  falls->GetComponent<BoxCollider2D>()->SetLayer("Zones");
  tw.StepSeconds(1.5f);
  // Half the box's height above the ground's top at y = 0.
  EXPECT_NEAR(Pos(stands).y, 0.5f, 0.05f);
  // Falling freely for 1.5 s takes it about 11 down, far beyond this bound.
  EXPECT_LT(Pos(falls).y, -2.0f);
}

TEST_F(Layers, ChangesOfLayerOrMatrixApplyAtTheNextStep) {
  Trigger("A", "Shots");
  SceneObject* b = Trigger("B", "Zones", {0.2f, 0});
  StepPhysics(tw, 2);
  EXPECT_TRUE(Reports().empty());
  // The boxes have overlapped all along; the change of layer alone must start the overlap.
  b->GetComponent<BoxCollider2D>()->SetLayer("Fighters");
  StepPhysics(tw, 1);
  EXPECT_EQ(Reports(), (Strings{"A+B", "B+A"}));
  CollisionLayers::Global().SetMeet("Shots", "Fighters", false);
  StepPhysics(tw, 1);
  // The list keeps growing over the test. Forbidding the pair while it overlaps ends the overlap,
  // so both sides get their leaving report without having moved apart.
  EXPECT_EQ(Reports(), (Strings{"A+B", "B+A", "A-B", "B-A"}));
}

TEST_F(Layers, AnUnknownLayerIsLoggedAndTheOldOneKept) {
  SceneObject* a = Trigger("A", "Shots");
  a->GetComponent<BoxCollider2D>()->SetLayer("Nowhere");
  // An unknown name does not throw here, unlike one in a matrix file.
  EXPECT_EQ(a->GetComponent<BoxCollider2D>()->layer.name, "Shots");
  EXPECT_TRUE(tw.LogContains("no collision layer \"Nowhere\""));
}

struct FileCase {
  const char* label;
  const char* json;
  const char* expected;  // in the error; empty when the file is good
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.label; }

class MatrixFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(MatrixFiles, AreCheckedAndLeaveTheMatrixAsItWasOnError) {
  const FileCase& c = GetParam();
  CollisionLayers layers;
  // Takes index 1 because the Default layer holds index 0. Finding it there after an error shows
  // that a failed load changed nothing.
  layers.Add("Before");
  try {
    layers.LoadJson(nlohmann::json::parse(c.json), "physics.json");
    // Reached when the file loads, so a bad file that is accepted fails here.
    EXPECT_STREQ(c.expected, "") << "loaded";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    EXPECT_EQ(layers.Index("Before"), 1);
  }
}

// Each message begins with the JSON path of the fault. TooMany lists 16 names: Default takes one
// of the 16 places, so 15 names fit and the last, at index 15, is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatrixFiles,
    ::testing::Values(
        FileCase{"Good", R"({"layers": ["A", "B"], "meet": [["A", "B"]]})", ""},
        FileCase{"NoLayers", R"({"meet": []})", "/layers: a list of layer names"},
        FileCase{"UnknownInPair", R"({"layers": ["A"], "meet": [["A", "B"]]})", "/meet/0/1: a layer listed"},
        FileCase{"NotAPair", R"({"layers": ["A"], "meet": [["A"]]})", "/meet/0: a pair of layer names"},
        FileCase{"Twice", R"({"layers": ["A", "A"]})", "/layers/1: a name not listed before"},
        FileCase{"TooMany",
                 R"({"layers": ["a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p"]})",
                 "/layers/15: at most 16 layers"}));

// The game's matrix: skills meet the fighters they hit and the skills they may destroy; the
// enemy's detector sees the player's skills; the timing bar's parts see each other.
TEST(GameLayers, KeepEveryPairTheMatchUses) {
  CollisionLayers layers;
  std::ifstream in(test::TestWorld::AssetsDir() + "/config/physics.json");
  // Reads the real file through the same checks, so a malformed matrix throws and fails this test
  // as well.
  layers.LoadJson(nlohmann::json::parse(in), "physics.json");
  auto meet = [&](const char* a, const char* b) { return layers.Meet(layers.Index(a), layers.Index(b)); };
  for (auto [a, b] : {std::pair{"Fighter", "PlayerSkill"}, {"Fighter", "EnemySkill"}, {"PlayerSkill", "EnemySkill"},
                      {"PlayerSkill", "PlayerSkill"}, {"Detector", "PlayerSkill"}, {"Ground", "Fighter"},
                      {"Bar", "Bar"}})
    EXPECT_TRUE(meet(a, b)) << a << "/" << b;
  // Pairs that must stay apart. Player skills meet each other, but enemy skills do not.
  for (auto [a, b] : {std::pair{"EnemySkill", "EnemySkill"}, {"Ground", "PlayerSkill"}, {"Bar", "PlayerSkill"},
                      {"Detector", "EnemySkill"}})
    EXPECT_FALSE(meet(a, b)) << a << "/" << b;
}

}  // namespace
