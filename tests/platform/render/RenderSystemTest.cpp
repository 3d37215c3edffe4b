// Building the world part of the draw list: what is drawn, in which order, where and how turned.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "SceneJson.h"
#include "platform/core/ContentError.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteCatalogue.h"

using namespace platform;

namespace {

// Checks the draw list and the sprite bounds behind it, using a small test world and no real
// window. A test creates sprites through the fixture, changes their fields or transforms, then
// calls BuildDrawList and reads the commands. Order tests give every sprite its own red value and
// compare the reds as a sequence; placement tests turn world units into pixels by hand. Later
// tests cover when a frame builds a list, how bad names are refused, and whether remembered bounds
// keep up with changes. The sprite catalogue is shared by the whole process, so a test that loads
// another one must put the usual one back.
struct RenderSystemTest : ::testing::Test, test::RenderFixture {
  // Commands are told apart by the red channel of their tint.
  std::vector<float> Reds() {
    // The reds are compared exactly, not nearly, so a tint has to reach its command without any
    // arithmetic that would round it.
    std::vector<float> out;
    for (auto& c : Render().BuildDrawList().commands) out.push_back(c.tint.r);
    return out;
  }
  SpriteRenderer* Tagged(float red, const std::string& layer, int order) {
    SpriteRenderer* r = Sprite("s");
    r->color = {red, 0, 0, 1};
    r->sortingLayer = layer;
    r->orderInLayer = order;
    return r;
  }
};

// Layer outweighs order: 0.6 has order -100 but is still last, because Foreground comes after the
// other layers. Within Default, -1 precedes 1, and 0.3 precedes 0.5 only because it was created
// first.
TEST_F(RenderSystemTest, SortsByLayerThenOrderThenCreation) {
  Tagged(0.1f, "Fighters", 0);
  Tagged(0.2f, "Background", 5);
  Tagged(0.3f, "Default", 1);
  Tagged(0.4f, "Default", -1);
  Tagged(0.5f, "Default", 1);
  Tagged(0.6f, "Foreground", -100);
  EXPECT_EQ(Reds(), (std::vector<float>{0.2f, 0.4f, 0.3f, 0.5f, 0.1f, 0.6f}));
}

// Only the first sprite is left untouched. Each of the others has a single reason to be skipped,
// so a broken rule shows up as that sprite's red in the list.
TEST_F(RenderSystemTest, SkipsHiddenDisabledEmptyAndOffScreenSprites) {
  Tagged(0.1f, "Default", 0);
  Tagged(0.2f, "Default", 0)->Object().SetActive(false);
  Tagged(0.3f, "Default", 0)->SetEnabled(false);
  Tagged(0.4f, "Default", 0)->sprite = "";
  Tagged(0.5f, "Default", 0)->Object().transform.SetPosition({50, 0, 0});
  EXPECT_EQ(Reds(), (std::vector<float>{0.1f}));
}

TEST_F(RenderSystemTest, ParticlesDrawAmongSpritesByTheirLayer) {
  Tagged(0.1f, "Foreground", 0);
  Tagged(0.2f, "Fighters", 0);
  SceneObject* fx = tw.Create("fx");
  auto* p = fx->AddComponent<ParticleEffect>();
  p->burstCount = 2;
  // Without speed the particles stay at the emitter, well inside the view, and equal start and end
  // colours keep the red at 0.9 whatever their age.
  p->startSpeed = 0;
  p->startColor = p->endColor = {0.9f, 0, 0, 1};
  p->sortingLayer = "Effect";
  // The burst is emitted during a step; without one there would be no particles to draw.
  tw.Step();
  EXPECT_EQ(Reds(), (std::vector<float>{0.2f, 0.9f, 0.9f, 0.1f}));
}

TEST_F(RenderSystemTest, PlacesSpritesInPixelsWithScaleAndRotation) {
  SpriteRenderer* r = Sprite("s", {2, 1, 0});  // "box": 64 px at 64 px per unit, one unit square
  r->Object().transform.SetLocalScale({2, 1, 1});
  r->Object().transform.SetLocalEulerAngles({0, 0, 30});
  const DrawCommand& c = Render().BuildDrawList().commands.at(0);
  // 720 px show 10 units: 72 px per unit, origin at the screen's centre.
  EXPECT_FLOAT_EQ(c.center.x, 640 + 144);
  // The centre's y grows with world y: one unit up gives 360 + 72 = 432, not 288.
  EXPECT_FLOAT_EQ(c.center.y, 360 + 72);
  // The scale is applied before the turn, so the size is that of the unrotated picture: 1 unit x 2
  // x 72 = 144 wide and 72 high, with the 30 degrees kept apart in the rotation.
  EXPECT_NEAR(c.size.x, 144, 1e-3);
  EXPECT_NEAR(c.size.y, 72, 1e-3);
  EXPECT_NEAR(c.rotation, 30, 1e-3);
  EXPECT_FALSE(c.flipX);
  EXPECT_EQ(c.sprite, "box");
}

// The field is in world units and replaces the one unit square of the picture: 3 x 72 = 216 and
// 0.5 x 72 = 36 pixels.
TEST_F(RenderSystemTest, SizeFieldOverridesThePicturesSize) {
  SpriteRenderer* r = Sprite("s");
  r->size = {3, 0.5f};
  const DrawCommand& c = Render().BuildDrawList().commands.at(0);
  EXPECT_NEAR(c.size.x, 216, 1e-3);
  EXPECT_NEAR(c.size.y, 36, 1e-3);
}

struct FlipCase {
  const char* label;
  Vec3 euler;
  Vec3 scale;
  bool rendererFlip;
  bool expectFlip;
  float expectRotation;
};

// A half turn about y, a negative x scale and flipX each mirror the picture, and two of them
// together cancel out. Mirroring also reverses the tilt: with 20 degrees about z under a half turn
// about y, the picture's x axis points to (-cos 20, sin 20), which is a flipped picture rotated by
// -20.
TEST_F(RenderSystemTest, FacingLeftMirrors) {
  const FlipCase cases[] = {
      {"unturned", {0, 0, 0}, {1, 1, 1}, false, false, 0},
      {"facing left", {0, 180, 0}, {1, 1, 1}, false, true, 0},
      {"facing left, flipped renderer", {0, 180, 0}, {1, 1, 1}, true, false, 0},
      {"flipped renderer", {0, 0, 0}, {1, 1, 1}, true, true, 0},
      {"negative x scale", {0, 0, 0}, {-1, 1, 1}, false, true, 0},
      {"facing left, tilted", {0, 180, 20}, {1, 1, 1}, false, true, -20},
      {"turned about depth only", {0, 0, 90}, {1, 1, 1}, false, false, 90},
  };
  for (const FlipCase& fc : cases) {
    // Sprites of earlier cases stay in the world, so they are switched off to make command 0 the
    // one of this case.
    for (auto* r : Render().Renderers()) r->Object().SetActive(false);
    SpriteRenderer* r = Sprite(fc.label);
    r->flipX = fc.rendererFlip;
    r->Object().transform.SetLocalEulerAngles(fc.euler);
    r->Object().transform.SetLocalScale(fc.scale);
    const DrawCommand& c = Render().BuildDrawList().commands.at(0);
    EXPECT_EQ(c.flipX, fc.expectFlip) << fc.label;
    EXPECT_NEAR(c.rotation, fc.expectRotation, 1e-3) << fc.label;
    // The width stays positive even for an x scale of -1; the mirroring is carried by flipX alone.
    EXPECT_NEAR(c.size.x, 72, 1e-3) << fc.label;
  }
}

// Swaps in a catalogue with a sprite whose pivot is off centre, since mirroring about a central
// pivot would leave the bounds unchanged. The destructor loads the usual sprites again for the
// tests that follow in the same process.
struct PivotTest : RenderSystemTest {
  PivotTest() {
    SpriteCatalogue::Global().LoadJson(
        {{"sprites", nlohmann::json::array(
                         {{{"name", "foot"}, {"kind", "box"}, {"size", {100, 200}}, {"pivot", {0.25, 0}}}})}},
        "pivot-test.json");
  }
  ~PivotTest() override { SpriteCatalogue::LoadGlobal(test::TestWorld::AssetsDir() + "/sprites.json"); }
};

TEST_F(PivotTest, PivotSitsOnThePositionAndMirrorsWithTheSprite) {
  SpriteRenderer* r = Sprite("s", {0, 0, 0}, "foot");  // 1 x 2 units, pivot a quarter in, at the bottom
  Rect b = r->Bounds();
  EXPECT_NEAR(b.min.x, -0.25f, 1e-5);
  EXPECT_NEAR(b.max.x, 0.75f, 1e-5);
  EXPECT_NEAR(b.min.y, 0, 1e-5);
  EXPECT_NEAR(b.max.y, 2, 1e-5);
  r->Object().transform.SetLocalEulerAngles({0, 180, 0});
  b = r->Bounds();
  // The pivot stays at x = 0 while the picture swings over it: the range -0.25 to 0.75 becomes
  // -0.75 to 0.25.
  EXPECT_NEAR(b.min.x, -0.75f, 1e-5);
  EXPECT_NEAR(b.max.x, 0.25f, 1e-5);
  const DrawCommand& c = Render().BuildDrawList().commands.at(0);
  // The command holds the picture's centre, not its pivot. The mirrored range has its middle at
  // -0.25 units, and the centre of a 2 unit high picture standing on its pivot is 1 unit, or 72
  // pixels, up.
  EXPECT_NEAR(c.center.x, 640 - 0.25f * 72, 1e-3);
  EXPECT_NEAR(c.center.y, 360 + 72, 1e-3);
}

TEST_F(RenderSystemTest, BoundsFollowRotationAndParents) {
  SceneObject* parent = tw.Create("parent");
  parent->transform.SetPosition({1, 1, 0});
  parent->transform.SetLocalScale({2, 2, 1});
  SpriteRenderer* r = Sprite("child");
  // With false the child keeps its local position, here the origin, and so lands on the parent at
  // (1, 1).
  r->Object().SetParent(parent, false);
  r->Object().transform.SetLocalEulerAngles({0, 0, 90});
  r->size = {2, 1};
  Rect b = r->Bounds();  // 4 x 2 after the parent's scale, turned upright
  EXPECT_NEAR(b.Size().x, 2, 1e-4);
  EXPECT_NEAR(b.Size().y, 4, 1e-4);
  EXPECT_NEAR(b.Center().x, 1, 1e-4);
  EXPECT_NEAR(b.Center().y, 1, 1e-4);
}

TEST_F(RenderSystemTest, ClearColourComesFromTheCameraAndSizeFromTheScreen) {
  camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
  tw.Input().SetScreenSize(800, 600);
  const DrawList& list = Render().BuildDrawList();
  EXPECT_EQ(list.clearColor, Color(0.2f, 0.3f, 0.4f, 1));
  EXPECT_EQ(list.width, 800);
  EXPECT_EQ(list.height, 600);
}

// Stands in for a window and records how often it was handed a list and how long the last one was.
struct CountingBackend : RenderBackend {
  int presents = 0;
  size_t lastCount = 0;
  void Present(const DrawList& list) override {
    ++presents;
    lastCount = list.commands.size();
  }
  bool Screenshot(const std::string&) override { return false; }
};

TEST_F(RenderSystemTest, DrawsOnlyWithABackendOrWhenAsked) {
  Sprite("s");
  tw.Step();
  EXPECT_TRUE(Render().LastDrawList().commands.empty()) << "headless frames build nothing";
  // A request makes the next step build a list even though no backend is set.
  Render().RequestDraw();
  tw.Step();
  EXPECT_EQ(Render().LastDrawList().commands.size(), 1u);
  CountingBackend backend;
  Render().SetBackend(&backend);
  tw.Step(3);
  // The backend is a local that dies before the fixture's world does, so it is taken out first to
  // leave no dangling pointer.
  Render().SetBackend(nullptr);
  EXPECT_EQ(backend.presents, 3);
  EXPECT_EQ(backend.lastCount, 1u);
}

// A misspelt name has to stop the load with a ContentError that points at the exact field. For a
// sprite the message quotes the wrong name; for a layer it mentions a valid one.
TEST_F(RenderSystemTest, SceneFilesNameOnlyKnownSpritesAndLayers) {
  auto scene = [](const std::string& field, const std::string& value) {
    return R"({"objects": [{"name": "a", "components": [{"type": "SpriteRenderer", ")" + field + R"(": ")" +
           value + R"("}]}]})";
  };
  EXPECT_NO_THROW(test::LoadSceneJson(tw.World(), scene("sprite", "star")));
  const struct {
    std::string field, value, path, mentions;
  } bad[] = {
      {"sprite", "starr", "/objects/0/components/0/sprite", "\"starr\""},
      {"sortingLayer", "Effectz", "/objects/0/components/0/sortingLayer", "Fighters"},
  };
  for (auto& b : bad) {
    try {
      test::LoadSceneJson(tw.World(), scene(b.field, b.value));
      ADD_FAILURE() << b.value;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.JsonPath(), b.path);
      EXPECT_NE(e.Expected().find(b.mentions), std::string::npos) << e.what();
    }
  }
}

// Unlike in a scene file, a wrong name set from code throws nothing: the sprite is logged with its
// object's name and left out, and the layer reads Default afterwards.
TEST_F(RenderSystemTest, UnknownSpriteAtRunTimeIsLoggedAndNotDrawn) {
  SpriteRenderer* r = Sprite("hero");
  r->SetSprite("missing");
  EXPECT_TRUE(tw.LogContains("sprite renderer of hero: no sprite \"missing\""));
  EXPECT_TRUE(Render().BuildDrawList().commands.empty());
  r->SetSortingLayer("Nowhere");
  EXPECT_EQ(r->sortingLayer, "Default");
}

// Bounds are kept between frames; each thing they are made of must still reach them once read.
TEST_F(RenderSystemTest, KeptBoundsFollowEveryChangeTheyAreMadeOf) {
  SceneObject* top = tw.Create("top");
  SceneObject* mid = tw.Create("mid", top);
  SceneObject* other = tw.Create("other");
  other->transform.SetPosition({-5, 0, 0});
  SpriteRenderer* r = Sprite("s");  // "box": one unit square, centred
  r->Object().SetParent(mid, false);
  struct Case {
    const char* change;
    std::function<void()> apply;
    Vec2 center, size;
  };
  // The cases build on each other, so their order matters. After the scale of (2, 3) and the
  // quarter turn, a 2 x 1 size gives 4 x 3, which lies on its side as 3 x 4. The sprite's own move
  // of 1 along x is doubled by mid and turned by top, so it goes 2 up, from (3, 1) to (3, 3). The
  // last case shows that the former parent no longer has any effect.
  const Case cases[] = {
      {"as made", [] {}, {0, 0}, {1, 1}},
      {"two levels up moves", [&] { top->transform.SetPosition({3, 1, 0}); }, {3, 1}, {1, 1}},
      {"the parent scales", [&] { mid->transform.SetLocalScale({2, 3, 1}); }, {3, 1}, {2, 3}},
      {"two levels up turns", [&] { top->transform.SetLocalEulerAngles({0, 0, 90}); }, {3, 1}, {3, 2}},
      {"the size field", [&] { r->size = {2, 1}; }, {3, 1}, {3, 4}},
      {"another sprite", [&] { r->size = {}; r->sprite = "ring"; }, {3, 1}, {3, 2}},
      {"its own move", [&] { r->Object().transform.SetLocalPosition({1, 0, 0}); }, {3, 3}, {3, 2}},
      {"a new parent, kept in place", [&] { r->Object().SetParent(other, true); }, {3, 3}, {3, 2}},
      {"the new parent moves", [&] { other->transform.SetPosition({-4, 0, 0}); }, {4, 3}, {3, 2}},
      {"the old one moves", [&] { top->transform.SetPosition({30, 1, 0}); }, {4, 3}, {3, 2}},
  };
  for (const Case& c : cases) {
    c.apply();
    for (int read = 0; read < 2; ++read) {  // worked out, then kept
      Rect b = r->Bounds();
      EXPECT_NEAR(b.Center().x, c.center.x, 1e-4) << c.change;
      EXPECT_NEAR(b.Center().y, c.center.y, 1e-4) << c.change;
      EXPECT_NEAR(b.Size().x, c.size.x, 1e-4) << c.change;
      EXPECT_NEAR(b.Size().y, c.size.y, 1e-4) << c.change;
    }
  }
}

TEST_F(PivotTest, AFlippedRendererMirrorsItsKeptBounds) {
  SpriteRenderer* r = Sprite("s", {0, 0, 0}, "foot");
  // This read makes the bounds be remembered before the flip; without it the next read would work
  // them out afresh and prove nothing.
  EXPECT_NEAR(r->Bounds().min.x, -0.25f, 1e-5);
  r->flipX = true;
  EXPECT_NEAR(r->Bounds().min.x, -0.75f, 1e-5);
  r->flipX = false;
  EXPECT_NEAR(r->Bounds().min.x, -0.25f, 1e-5);
}

}  // namespace
