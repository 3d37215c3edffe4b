// Cost of drawing one frame in software at 1280x720: a busy fight (500 sprites) under a full
// screen of UI, plus the start-up cost of rasterising the generated sprites.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/render/sdl/ShapeRasterizer.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"

using namespace platform;

namespace {

// Times software drawing of a synthetic frame, and separately the rasterising of its sprites.
// Catalogue builds the descriptions with shared outline, corner and thickness values; DrawFrame
// gives them to one render target, then refills a single draw list and presents it in every
// iteration. Sprites go into the list before the UI.
SpriteDesc Desc(const std::string& name, SpriteShape shape, int w, int h) {
  SpriteDesc d;
  d.name = name;
  d.shape = shape;
  d.width = w;
  d.height = h;
  d.outlineWidth = 3;
  d.cornerRadius = 12;
  d.thickness = 8;
  d.fill2 = {0.2f, 0.1f, 0.4f, 1};
  return d;
}

// The names must cover those used by AddSprites and AddUi, which refer to sprites by name only.
std::vector<SpriteDesc> Catalogue() {
  return {Desc("circle", SpriteShape::Circle, 64, 64),   Desc("box", SpriteShape::RoundedBox, 128, 64),
          Desc("capsule", SpriteShape::Capsule, 96, 32), Desc("ring", SpriteShape::Ring, 96, 96),
          Desc("star", SpriteShape::Star, 64, 64),       Desc("burst", SpriteShape::Burst, 128, 128),
          Desc("glow", SpriteShape::Glow, 128, 128),     Desc("arrow", SpriteShape::Arrow, 96, 48),
          Desc("panel", SpriteShape::RoundedBox, 256, 256), Desc("sky", SpriteShape::Gradient, 64, 256)};
}

void AddSprites(DrawList& list, int count) {
  static const char* names[] = {"circle", "box", "capsule", "ring", "star", "burst", "glow", "arrow"};
  // Seeded afresh on each call, so every frame holds the same sprites and timings can be compared.
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> x(0, 1280), y(0, 720), size(20, 120), angle(0, 360), shade(0.3f, 1);
  for (int i = 0; i < count; ++i) {
    DrawCommand c;
    c.sprite = names[i % 8];
    c.center = {x(rng), y(rng)};
    c.size = {size(rng), size(rng)};
    // Every third sprite is turned, so the frame mixes rotated and upright drawing. The others
    // draw no angle from the generator.
    c.rotation = (i % 3 == 0) ? angle(rng) : 0;
    c.tint = {shade(rng), shade(rng), shade(rng), 1};
    c.blend = c.sprite == std::string("glow") ? BlendMode::Additive : BlendMode::Alpha;
    c.flipX = i % 5 == 0;
    list.commands.push_back(c);
  }
}

// Panels, texts and images, as the menu and the match screen show them.
void AddUi(DrawList& list, int frame) {
  // Centres run from 160 to 1120 in steps of 240, which leaves 20 px between panels 220 wide.
  for (int i = 0; i < 5; ++i) {
    DrawCommand panel;
    panel.sprite = "panel";
    panel.center = {160.0f + 240.0f * static_cast<float>(i), 80};
    panel.size = {220, 120};
    panel.tint = {0.1f, 0.1f, 0.2f, 0.8f};
    list.commands.push_back(panel);
  }
  for (int i = 0; i < 10; ++i) {
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    // Only the first label changes from frame to frame; the modulo keeps its number to three
    // digits at most.
    text.text = i == 0 ? "TIME " + std::to_string(frame % 1000) : "LABEL " + std::to_string(i);
    text.center = {160.0f + 240.0f * static_cast<float>(i % 5), i < 5 ? 100.0f : 60.0f};
    text.size = {220, 40};
    text.fontSize = i == 0 ? 48 : 28;
    text.outlineWidth = 2;
    list.commands.push_back(text);
  }
  for (int i = 0; i < 5; ++i) {
    DrawCommand image;
    image.sprite = i == 0 ? "sky" : "capsule";
    image.center = {200.0f + 220.0f * static_cast<float>(i), 660};
    image.size = {200, 40};
    // Image 1 is filled along its width and image 2 by angle, both to 0.6; the rest have no fill
    // method.
    image.fill = i == 1 ? FillMethod::Horizontal : (i == 2 ? FillMethod::Radial360 : FillMethod::None);
    image.fillAmount = 0.6f;
    list.commands.push_back(image);
  }
}

void DrawFrame(benchmark::State& state) {
  // Built once outside the loop, so its construction is not part of the frame time.
  SoftwareRenderTarget target(Catalogue());
  DrawList list;
  int frame = 0;
  for (auto _ : state) {
    list.Clear();
    AddSprites(list, static_cast<int>(state.range(0)));
    AddUi(list, frame++);
    target.Present(list);
  }
  // The list still holds the last frame: 5 panels, 10 texts and 5 images plus the sprites, so 520
  // commands for an argument of 500.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.commands.size()));
}
// The run with 0 sprites times the UI alone; the difference between the two runs is the cost of
// the sprites.
BENCHMARK(DrawFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

void RasteriseCatalogue(benchmark::State& state) {
  std::vector<SpriteDesc> sprites = Catalogue();
  for (auto _ : state)
    for (const SpriteDesc& d : sprites) benchmark::DoNotOptimize(ShapeRasterizer::Rasterize(d));
}
BENCHMARK(RasteriseCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
