// Frames straight to a window take their still leading layers from a cached texture: the pixels
// must be the ones a whole draw gives, frame after frame, while the layers stand still, when only
// what follows them moves, and when one of them changes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/render/sdl/SdlRenderBackend.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "platform/render/sdl/SurfaceConvert.h"

using namespace platform;

namespace {

constexpr int BW = 320, BH = 180;

std::vector<SpriteDesc> BackdropSprites() {
  SpriteDesc box;
  box.name = "box";
  box.shape = SpriteShape::Box;
  box.width = box.height = 16;
  SpriteDesc disc = box;
  disc.name = "disc";
  disc.shape = SpriteShape::Circle;
  disc.width = disc.height = 64;
  disc.fill = {0.2f, 0.8f, 0.4f, 1};
  return {box, disc};
}

DrawCommand BackdropQuad(const char* sprite, Vec2 centre, Vec2 size, Color tint, BlendMode blend = BlendMode::Alpha) {
  DrawCommand c;
  c.sprite = sprite;
  c.center = centre;
  c.size = size;
  c.tint = tint;
  c.blend = blend;
  return c;
}

// A sky, two see-through full-screen layers and a word, then a disc that moves each frame.
DrawList BackdropFrame(int f, Color layerTint) {
  DrawList list;
  list.width = BW;
  list.height = BH;
  list.clearColor = {0.1f, 0.1f, 0.1f, 1};
  list.commands.push_back(BackdropQuad("box", {BW / 2.0f, BH / 2.0f}, {BW, BH}, {0.2f, 0.3f, 0.7f, 1}));
  list.commands.push_back(BackdropQuad("disc", {BW / 2.0f, BH / 2.0f}, {BW, BH}, layerTint));
  list.commands.push_back(BackdropQuad("box", {BW / 2.0f, 40}, {BW, 80}, {0.3f, 0.1f, 0.0f, 0.6f}, BlendMode::Additive));
  DrawCommand word;
  word.kind = DrawCommand::Kind::Text;
  word.text = "still";
  word.center = {60, 160};
  word.size = {100, 30};
  word.fontSize = 20;
  word.tint = {1, 1, 1, 1};
  list.commands.push_back(word);
  list.commands.push_back(BackdropQuad("disc", {20.0f + 13.7f * static_cast<float>(f), 90}, {40, 40}, {1, 1, 1, 0.8f}));
  return list;
}

TEST(BackdropCache, GivesTheWholeDrawsPixelsWhileLayersStandStillMoveOrChange) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, BW, BH, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(window);
  RendererPtr renderer(SDL_CreateSoftwareRenderer(window.get()));
  ASSERT_TRUE(renderer);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SdlRenderBackend backend(renderer.get(), BackdropSprites());
  backend.KeepFrames(false);
  SoftwareRenderTarget reference(BackdropSprites(), BW, BH);

  const Color seeThrough{1, 1, 1, 0.5f}, other{1, 0.5f, 0.5f, 0.5f};
  struct Step {
    Color layer;
    size_t cached;  // leading commands taken from the texture
  };
  // Two frames the same before the layers are cached; a changed layer drops them for two more.
  const std::vector<Step> steps{{seeThrough, 0}, {seeThrough, 0}, {seeThrough, 4}, {seeThrough, 4},
                                {other, 0},      {other, 0},      {other, 4},      {other, 4}};
  for (size_t f = 0; f < steps.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    DrawList list = BackdropFrame(static_cast<int>(f), steps[f].layer);
    backend.Present(list);
    EXPECT_EQ(backend.Backdrop().CachedCount(), steps[f].cached);
    reference.Present(list);
    RgbaImage got = ImageFromSurface(window.get()), want = reference.ReadPixels();
    ASSERT_EQ(got.width, want.width);
    EXPECT_TRUE(got.pixels == want.pixels);
  }
}

TEST(BackdropCache, LeavesSmallStillLayersToTheDraw) {
  unsetenv("DISPLAY");
  SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, BW, BH, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(window.get()));
  ASSERT_TRUE(renderer);
  SdlRenderBackend backend(renderer.get(), BackdropSprites());
  backend.KeepFrames(false);
  DrawList list;
  list.width = BW;
  list.height = BH;
  list.commands.push_back(BackdropQuad("box", {50, 50}, {40, 40}, {1, 0, 0, 1}));
  for (int f = 0; f < 4; ++f) backend.Present(list);
  EXPECT_EQ(backend.Backdrop().CachedCount(), 0u);
}

}  // namespace
