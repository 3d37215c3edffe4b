// Cost of one frame's draw list: 500 world sprites and a full 20-widget screen at 1280x720.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/Runtime.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"

using namespace platform;

namespace {

// Times one scene in two ways: building the draw list alone, and stepping the whole world. Both
// benchmarks seed the random generator, install the systems, add a camera and then fill the world
// through AddSprites and AddScreen in the same order, so they measure equal scenes. AddScreen
// builds its widget tree through Widget, which hands back the rectangle so that callers can attach
// components or children to its object.
const char* SPRITES[] = {"circle", "box", "roundedBox", "capsule", "ring", "star", "glow", "arrow"};
const char* LAYERS[] = {"Background", "Default", "Fighters", "Effect", "Foreground"};

// Positions, angles and orders come from the shared random generator, so the caller must seed it
// first to get a repeatable scene.
void AddSprites(World& world, int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject* o = world.CreateObject("s" + std::to_string(i));
    o->transform.SetPosition({Random::Range(-8.0f, 8.0f), Random::Range(-4.5f, 4.5f), 0});
    // Odd sprites are turned half round the y axis, so half of them show mirrored.
    o->transform.SetLocalEulerAngles({0, i % 2 ? 180.0f : 0.0f, Random::Range(0.0f, 360.0f)});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = SPRITES[i % 8];
    // Cycles of 8 sprites and 5 layers share no factor, so all 40 pairings occur before the
    // pattern repeats.
    r->sortingLayer = LAYERS[i % 5];
    r->orderInLayer = Random::Range(-5, 5);
  }
}

UiRect* Widget(World& world, SceneObject* parent, const std::string& name, Vec2 at, Vec2 size) {
  SceneObject* o = world.CreateObject(name, parent);
  auto* r = o->AddComponent<UiRect>();
  r->anchoredPosition = at;
  r->size = size;
  return r;
}

// Panels, labels, buttons with labels, a health bar and a switch: 20 widgets in all.
void AddScreen(World& world) {
  SceneObject* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<UiRect>();
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 4; ++i) {
    // Panel centres are -300, -100, 100 and 300, which leaves 20 between panels 180 wide.
    UiRect* panel = Widget(world, canvas, "panel" + std::to_string(i), {i * 200.0f - 300, 200}, {180, 120});
    panel->Object().AddComponent<Image>()->sprite = "panel";
    // The title is a child of the panel, so its offset of 30 is relative to the panel and not to
    // the canvas.
    Widget(world, &panel->Object(), "title", {0, 30}, {160, 40})->Object().AddComponent<Text>()->text = "TITLE";
  }
  for (int i = 0; i < 4; ++i) {
    UiRect* b = Widget(world, canvas, "button" + std::to_string(i), {i * 200.0f - 300, -200}, {180, 60});
    b->Object().AddComponent<Image>()->sprite = "buttonShape";
    b->Object().AddComponent<Button>();
    Widget(world, &b->Object(), "label", {0, 0}, {160, 40})->Object().AddComponent<Text>()->text = "PLAY";
  }
  UiRect* bar = Widget(world, canvas, "bar", {0, 320}, {400, 30});
  bar->Object().AddComponent<Image>()->sprite = "capsule";
  // Four titled panels, four labelled buttons, the bar, this fill and the switch make 19
  // rectangles; the canvas is the twentieth.
  UiRect* fill = Widget(world, &bar->Object(), "fill", {0, 0}, {390, 24});
  auto* fillImage = fill->Object().AddComponent<Image>();
  fillImage->sprite = "capsule";
  auto* slider = bar->Object().AddComponent<Slider>();
  // The slider sits on the bar but refers to the image of the child object, so that child must
  // exist first.
  slider->fill = fillImage;
  slider->value = 0.6f;
  UiRect* sw = Widget(world, canvas, "switch", {500, 300}, {80, 80});
  sw->Object().AddComponent<Image>()->sprite = "roundedBox";
  sw->Object().AddComponent<Toggle>();
}

void BuildDrawList500SpritesAndScreen(benchmark::State& state) {
  RegisterRuntimeClasses();
  // The library may call this function several times while choosing an iteration count; a fixed
  // seed gives each call the same scene.
  Random::Seed(1);
  World world;
  RuntimeOptions options;
  options.assetsDir = STRIKEBAR_SOURCE_ASSETS;
  InstallSystems(world, options);
  world.CreateObject("Camera")->AddComponent<Camera>();
  AddSprites(world, 500);
  AddScreen(world);
  RenderSystem* render = world.GetSystem<RenderSystem>();
  size_t commands = 0;
  for (auto _ : state) {
    // The world is not stepped between calls, so each iteration builds the list from an unchanged
    // scene.
    const DrawList& list = render->BuildDrawList();
    commands = list.commands.size();
    benchmark::DoNotOptimize(list.commands.data());
  }
  // The size of the last list built, to show how much work one iteration stands for.
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BuildDrawList500SpritesAndScreen)->Unit(benchmark::kMicrosecond);

// A whole headless frame with the same scene: particles, visibility and everything else.
void HeadlessFrame500Sprites(benchmark::State& state) {
  RegisterRuntimeClasses();
  Random::Seed(1);
  World world;
  RuntimeOptions options;
  options.assetsDir = STRIKEBAR_SOURCE_ASSETS;
  InstallSystems(world, options);
  world.CreateObject("Camera")->AddComponent<Camera>();
  AddSprites(world, 500);
  AddScreen(world);
  // Unlike the draw list benchmark, this advances time, so the scene may change from one iteration
  // to the next.
  for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(HeadlessFrame500Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
