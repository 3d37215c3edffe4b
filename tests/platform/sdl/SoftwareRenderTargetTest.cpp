// Drawing DrawLists with no display at all: placement, tint, rotation sense, blending, fills,
// text, scaling and PNG output read back from disk.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "platform/render/sdl/SurfaceConvert.h"

using namespace platform;

namespace {

// Presents DrawLists on a SoftwareRenderTarget and checks the pixels that come back. Each test
// builds a target from the Sprites catalogue, queues sprite or text commands, calls Present, and
// reads the frame through ReadPixels or a saved PNG. Draw commands place things with y up from the
// bottom-left, while images count rows from the top; the fixture's At converts between them. The
// target keeps its text textures from one Present to the next, and the cache test relies on that.
// The fixture removes the display variables so no test can lean on a running desktop.
SpriteDesc Desc(const char* name, SpriteShape shape, int w, int h) {
  SpriteDesc d;
  d.name = name;
  d.shape = shape;
  d.width = w;
  d.height = h;
  return d;
}

// The disc is red through its own fill, so it shows red under a white tint. The white box shows
// whatever tint a command gives it.
std::vector<SpriteDesc> Sprites() {
  SpriteDesc disc = Desc("disc", SpriteShape::Circle, 64, 64);
  disc.fill = {1, 0, 0, 1};
  return {Desc("white", SpriteShape::Box, 16, 16), disc, Desc("arrow", SpriteShape::Arrow, 80, 40)};
}

DrawCommand Sprite(const char* name, Vec2 centre, Vec2 size, Color tint = {1, 1, 1, 1}) {
  DrawCommand c;
  c.sprite = name;
  c.center = centre;
  c.size = size;
  c.tint = tint;
  return c;
}

struct SoftwareTarget : ::testing::Test {
  void SetUp() override {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Log::Clear();
  }
  DrawList Black() {
    DrawList list;
    list.clearColor = {0, 0, 0, 1};
    return list;
  }
  // The colour at pixels from the bottom-left, as the list addresses them.
  static const uint8_t* At(const RgbaImage& img, int x, int yUp) { return img.At(x, img.height - 1 - yUp); }
  static std::string TempPng(const char* name) {
    // The process id keeps test processes that run side by side from overwriting each other's
    // pictures.
    return (std::filesystem::temp_directory_path() / (std::string("strikebar-") + name + "-" + std::to_string(getpid()) + ".png")).string();
  }
};

TEST_F(SoftwareTarget, DrawsAFrameIntoAPngWithoutAnyDisplay) {
  SoftwareRenderTarget target(Sprites());
  DrawList list;
  list.clearColor = {0, 0, 0.5f, 1};
  list.commands.push_back(Sprite("disc", {640, 360}, {200, 200}));
  list.commands.push_back(Sprite("white", {100, 100}, {50, 50}, {0, 1, 0, 1}));
  DrawCommand title;
  title.kind = DrawCommand::Kind::Text;
  title.text = "ROUND 1";
  title.center = {640, 600};
  title.size = {600, 100};
  title.fontSize = 64;
  title.outlineWidth = 3;
  list.commands.push_back(title);
  target.Present(list);

  std::string path = TempPng("frame");
  ASSERT_TRUE(target.Screenshot(path));
  SurfacePtr png(IMG_Load(path.c_str()));
  // The file goes before the first assertion on the picture, so a failed one leaves nothing
  // behind.
  std::remove(path.c_str());
  ASSERT_TRUE(png) << IMG_GetError();
  EXPECT_EQ(png->w, 1280);
  EXPECT_EQ(png->h, 720);
  RgbaImage img = ImageFromSurface(png.get());
  std::set<uint32_t> colours;
  // Sampling every seventh pixel is enough to find the variety. Flat background, disc, box, text
  // and text outline make five colours at most, so more than five means that blended edge pixels
  // were drawn too.
  for (int y = 0; y < img.height; y += 7)
    for (int x = 0; x < img.width; x += 7) {
      const uint8_t* p = img.At(x, y);
      colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 5u);
  const uint8_t* centre = At(img, 640, 360);
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[2], 0);
  const uint8_t* corner = At(img, 1279, 0);
  EXPECT_EQ(corner[2], 128);
  // The whole path from drawing to PNG must not have started SDL's video subsystem.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST_F(SoftwareTarget, YIsUpAndTintMultiplies) {
  SoftwareRenderTarget target(Sprites());
  DrawList list = Black();
  list.commands.push_back(Sprite("white", {100, 620}, {40, 40}, {0, 1, 0, 1}));
  list.commands.push_back(Sprite("white", {300, 620}, {40, 40}, {1, 1, 1, 0.5f}));
  target.Present(list);
  RgbaImage img = target.ReadPixels();
  EXPECT_EQ(img.At(100, 100)[1], 255);  // 100 rows from the top
  EXPECT_EQ(img.At(100, 100)[0], 0);
  // Row 620 is where the green box would land if y were not flipped.
  EXPECT_EQ(img.At(100, 620)[1], 0);
  // Half-transparent white over black gives 0.5 * 255, about 128.
  EXPECT_NEAR(img.At(300, 100)[0], 128, 2);
}

TEST_F(SoftwareTarget, RotationIsCounterClockwiseWithYUp) {
  SoftwareRenderTarget target(Sprites());
  DrawList list = Black();
  DrawCommand arrow = Sprite("arrow", {400, 300}, {80, 40});
  arrow.rotation = 90;  // pointing right, turned to point up
  list.commands.push_back(arrow);
  target.Present(list);
  RgbaImage img = target.ReadPixels();
  // Turned back by 90 degrees, the offset (-12, 10) from the centre becomes (10, 12) on the
  // unrotated arrow, which is in the wide head. Under a clockwise turn it would become (-10, -12),
  // beside the shaft, and stay dark.
  EXPECT_GT(At(img, 388, 310)[0], 200);  // the head's wide part, now above the centre
  EXPECT_LT(At(img, 388, 270)[0], 50);   // beside the narrow shaft, now below
  // The offset (0, -30) turns back to (-30, 0), which is on the shaft's axis.
  EXPECT_GT(At(img, 400, 270)[0], 200);
}

TEST_F(SoftwareTarget, AdditiveBlendingSumsAndAlphaBlendingCovers) {
  SoftwareRenderTarget target(Sprites());
  DrawList list = Black();
  DrawCommand a = Sprite("white", {200, 200}, {100, 100}, {0.3f, 0.3f, 0.3f, 1});
  // The copy made below inherits the blend mode, so both boxes of this pair add their light.
  a.blend = BlendMode::Additive;
  DrawCommand b = a;
  b.center = {250, 200};
  list.commands.push_back(a);
  list.commands.push_back(b);
  DrawCommand c = Sprite("white", {600, 200}, {100, 100}, {0.3f, 0.3f, 0.3f, 1});
  DrawCommand d = c;
  d.center = {650, 200};
  list.commands.push_back(c);
  list.commands.push_back(d);
  target.Present(list);
  RgbaImage img = target.ReadPixels();
  // The additive boxes cover x 150 to 250 and 200 to 300. At 175 only the first one counts: 0.3 *
  // 255 = 77. At 225 both do, which gives 153.
  EXPECT_NEAR(At(img, 175, 200)[0], 77, 2);
  EXPECT_NEAR(At(img, 225, 200)[0], 153, 3);
  // x = 625 lies where the alpha-blended pair overlaps. The upper box is opaque, so it replaces
  // the lower one and the value stays at 77.
  EXPECT_NEAR(At(img, 625, 200)[0], 77, 2);
}

TEST_F(SoftwareTarget, FillsShowOnlyTheirPart) {
  SoftwareRenderTarget target(Sprites());
  DrawList list = Black();
  DrawCommand radial = Sprite("white", {300, 300}, {100, 100});
  radial.fill = FillMethod::Radial360;
  radial.fillAmount = 0.25f;
  DrawCommand bar = Sprite("white", {700, 300}, {200, 40});
  bar.fill = FillMethod::Horizontal;
  bar.fillAmount = 0.5f;
  list.commands.push_back(radial);
  list.commands.push_back(bar);
  target.Present(list);
  RgbaImage img = target.ReadPixels();
  // The quad spans 250 to 350 both ways, so these three probes sit in the middle of separate
  // quarters, and only the top right one may be lit at 0.25.
  EXPECT_GT(At(img, 325, 325)[0], 200);  // the first quarter: top right
  EXPECT_LT(At(img, 275, 325)[0], 50);
  EXPECT_LT(At(img, 325, 275)[0], 50);
  // The bar runs from x 600 to 800; half of it, filled from the left, ends at 700.
  EXPECT_GT(At(img, 650, 300)[0], 200);
  EXPECT_LT(At(img, 750, 300)[0], 50);
}

TEST_F(SoftwareTarget, TextIsDrawnWhereItsAlignmentSays) {
  SoftwareRenderTarget target(Sprites());
  DrawList list = Black();
  DrawCommand text;
  text.kind = DrawCommand::Kind::Text;
  text.text = "IIIIIIII";
  text.center = {640, 360};
  text.size = {1000, 100};
  text.fontSize = 48;
  text.align = TextAlign::Left;
  list.commands.push_back(text);
  target.Present(list);
  RgbaImage img = target.ReadPixels();
  int firstLit = -1, lit = 0;
  for (int x = 0; x < img.width; ++x)
    if (At(img, x, 360)[0] > 128) {
      if (firstLit < 0) firstLit = x;
      ++lit;
    }
  EXPECT_GT(lit, 20);
  EXPECT_GE(firstLit, 140);
  EXPECT_LT(firstLit, 160);  // the quad's left edge is at 140
  EXPECT_EQ(target.Drawer()->Texts().Size(), 1u);
}

TEST_F(SoftwareTarget, TextTexturesAreReusedAcrossFadesAndDroppedWhenIdle) {
  SoftwareRenderTarget target(Sprites(), 320, 200);
  auto text = [](const std::string& s, Color tint) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = s;
    c.center = {160, 100};
    c.size = {300, 50};
    c.fontSize = 12;
    c.tint = tint;
    return c;
  };
  DrawList list = Black();
  list.commands = {text("fade", {1, 1, 1, 1}), text("fade", {1, 1, 1, 0.4f})};
  target.Present(list);
  // The two texts differ only in alpha and share one texture, so a fade does not make a new one on
  // each frame.
  EXPECT_EQ(target.Drawer()->Texts().Size(), 1u);
  list.commands.push_back(text("fade", {1, 0, 0, 1}));
  target.Present(list);
  // Red text needs a texture of its own, because the colour, unlike the alpha, tells cached texts
  // apart.
  EXPECT_EQ(target.Drawer()->Texts().Size(), 2u);

  list.commands.clear();
  // More distinct strings than the limit within one frame: the limit is soft, and texts still in
  // use are kept beyond it.
  for (size_t i = 0; i < TextCache::SOFT_LIMIT + 10; ++i) list.commands.push_back(text(std::to_string(i), {1, 1, 1, 1}));
  target.Present(list);
  EXPECT_GT(target.Drawer()->Texts().Size(), TextCache::SOFT_LIMIT);
  list.commands = {text("score", {1, 1, 1, 1})};
  // Draws the same list IDLE_FRAMES + 2 times, enough for the unused textures to pass the idle
  // limit.
  for (uint64_t f = 0; f <= TextCache::IDLE_FRAMES + 1; ++f) target.Present(list);
  EXPECT_EQ(target.Drawer()->Texts().Size(), 1u);  // only what is still drawn survives
}

TEST_F(SoftwareTarget, ListsOfAnotherSizeAreScaledAndUnknownSpritesLoggedOnce) {
  SoftwareRenderTarget target(Sprites(), 1280, 720);
  DrawList list = Black();
  // The list is half the target's size, so everything is doubled: the centre moves to (640, 360)
  // and the 20 px box grows to 40 px, from 620 to 660.
  list.width = 640;
  list.height = 360;
  list.commands.push_back(Sprite("white", {320, 180}, {20, 20}));
  list.commands.push_back(Sprite("nowhere", {10, 10}, {20, 20}));
  target.Present(list);
  // The second frame meets the unknown sprite again, so the count below can show that it is logged
  // once and not per frame.
  target.Present(list);
  RgbaImage img = target.ReadPixels();
  EXPECT_EQ(At(img, 640, 360)[0], 255);
  // 17 px from the centre is inside the doubled box but would be outside an unscaled one, which
  // reaches only 10 px; 23 px is past both.
  EXPECT_EQ(At(img, 640 + 17, 360)[0], 255);
  EXPECT_EQ(At(img, 640 + 23, 360)[0], 0);
  EXPECT_EQ(Log::Count("sprite 'nowhere' is not in the catalogue; not drawn"), 1);
}

TEST_F(SoftwareTarget, ScreenshotBeforeAnyFrameFailsWithALogLine) {
  SoftwareRenderTarget target(Sprites(), 320, 200);
  EXPECT_FALSE(target.Screenshot(TempPng("none")));
  EXPECT_TRUE(Log::Contains("there is no frame yet"));
  // With a frame now present, the next failure can come only from the path that cannot be written.
  target.Present(Black());
  EXPECT_FALSE(target.Screenshot("/nonexistent-dir/x/shot.png"));
  EXPECT_TRUE(Log::Contains("/nonexistent-dir/x/shot.png could not be written"));
}

}  // namespace
