// Opaque pictures drawn without blending and commands hidden under them left out: which
// commands take a shortcut, and that the frame's pixels stay those of every command blended.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/render/sdl/SoftwareRenderTarget.h"

using namespace platform;

namespace {

constexpr int W = 320, H = 180;

std::vector<SpriteDesc> Pictures() {
  SpriteDesc box;
  box.name = "box";
  box.shape = SpriteShape::Box;
  box.width = box.height = 64;
  SpriteDesc disc = box;
  disc.name = "disc";
  disc.shape = SpriteShape::Circle;
  disc.fill = {0.2f, 0.8f, 0.4f, 1};
  return {box, disc};
}

DrawCommand Quad(const char* sprite, Vec2 centre, Vec2 size, Color tint, float rotation = 0) {
  DrawCommand c;
  c.sprite = sprite;
  c.center = centre;
  c.size = size;
  c.tint = tint;
  c.rotation = rotation;
  return c;
}

TEST(OpaqueShortcuts, OnlyOpaqueUnturnedBlitsInsideTheirPictureSkipBlendingAndOnlyWhatIsUnderOneIsLeftOut) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  SoftwareRenderTarget fast(Pictures(), W, H), reference(Pictures(), W, H);
  reference.Drawer()->SetOpaqueShortcuts(false);
  ASSERT_TRUE(fast.Drawer()->Atlas().Find("box")->opaque);
  ASSERT_FALSE(fast.Drawer()->Atlas().Find("disc")->opaque) << "a disc's corners are clear";

  DrawList list;
  list.width = W;
  list.height = H;
  const Color white{1, 1, 1, 1}, red{1, 0.2f, 0.2f, 1};
  list.commands = {
      Quad("disc", {150.3f, 90.3f}, {30, 30}, white, 20),          // under the cover: left out
      Quad("box", {60.3f, 40.3f}, {20.2f, 20.2f}, red),            // shrunk: unblended
      Quad("box", {60.3f, 120.3f}, {20.2f, 20.2f}, {1, 1, 1, 0.5f}),  // see-through tint: blended
      Quad("box", {260.3f, 120.3f}, {20.2f, 20.2f}, red, 15),       // turned: blended
      Quad("disc", {260.3f, 40.3f}, {20.2f, 20.2f}, white),         // see-through picture: blended
      Quad("box", {150, 90}, {50, 50}, white),                      // the cover, shrunk a little: unblended
      Quad("box", {60.3f, 40.3f}, {130, 70}, red),                  // stretched: its edges read the margin
  };
  fast.Present(list);
  reference.Present(list);
  EXPECT_EQ(fast.Drawer()->Taken().covered, 1);
  EXPECT_EQ(fast.Drawer()->Taken().unblended, 2);
  EXPECT_EQ(reference.Drawer()->Taken().unblended + reference.Drawer()->Taken().covered, 0);
  EXPECT_TRUE(fast.ReadPixels().pixels == reference.ReadPixels().pixels);
}

// A Rect lands as a plain quad of its colour times the tint, hard-edged: at a fractional place,
// stretched or turned, every pixel is either its colour or what was under it, never a mix.
TEST(HardEdgedRect, IsItsColourOrNothingWhereverItLands) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  SpriteDesc rect;
  rect.name = "rect";
  rect.shape = SpriteShape::Rect;
  rect.width = rect.height = 16;
  rect.fill = {0.2f, 0.4f, 1, 1};
  SoftwareRenderTarget target(std::vector<SpriteDesc>{rect}, W, H);
  ASSERT_TRUE(target.Drawer()->Atlas().Find("rect")->hardEdged);
  struct Case {
    const char* what;
    Vec2 centre, size;
    float rotation;
    Color tint;
    uint8_t r, g, b;  // the pixels it writes
  } cases[] = {
      {"a fractional place", {100.4f, 60.3f}, {19.2f, 19.2f}, 0, {1, 1, 1, 1}, 51, 102, 255},
      {"stretched and tinted", {160.6f, 90.45f}, {123.7f, 7.3f}, 0, {1, 0.5f, 1, 1}, 51, 51, 255},
      {"turned", {160.2f, 90.7f}, {60.5f, 30.25f}, 33, {1, 1, 1, 1}, 51, 102, 255},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.width = W;
    list.height = H;
    list.clearColor = {0, 0, 0, 1};
    list.commands = {Quad("rect", c.centre, c.size, c.tint, c.rotation)};
    target.Present(list);
    RgbaImage pixels = target.ReadPixels();
    long written = 0, mixed = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const uint8_t* p = pixels.At(x, y);
        if (p[0] == c.r && p[1] == c.g && p[2] == c.b) ++written;
        else if (p[0] || p[1] || p[2]) ++mixed;
      }
    EXPECT_EQ(mixed, 0) << c.what;
    double area = static_cast<double>(c.size.x) * c.size.y;
    EXPECT_NEAR(static_cast<double>(written), area, area * 0.1 + 2 * (c.size.x + c.size.y)) << c.what;
  }
}

}  // namespace
