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

}  // namespace
