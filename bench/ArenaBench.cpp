// The engine-neutral "arena" workload: kinematic trigger projectiles, each with a half-second
// routine, flying between two fighters; logic only, or drawn at 1280x720 (ARENA_RENDER=1).
// Env: ARENA_K (spawned per frame, default 19), ARENA_F (frames, default 6000), ARENA_SHOT (a PNG
// of frame 200 of the drawn variant, to look at; that frame pays for its read-back), ARENA_OVERLAP=0
// (each frame shown as soon as it is drawn, not while the next is worked out). Prints one
// RESULT line; exits with 1 when a total is not the exact one the workload predicts.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ArenaWorkload.h"
#include "platform/app/Runtime.h"
#include "platform/app/sdl/SdlWindow.h"
#include "platform/core/Script.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CollisionLayers.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

using namespace platform;

namespace {

using workload::DT;
using workload::EnvInt;
using workload::SPEED;
using workload::X_MAX;
// A 1280x720 window therefore shows 20 x 11.25 world units.
constexpr float PIXELS_PER_UNIT = 64;
const Color FLAG_OFF{1, 0.9f, 0.2f, 1};
const Color FLAG_ON{1, 0.2f, 0.2f, 1};

// Spawn and the projectiles' callbacks count here, and main reads the live count after each step
// and the totals at the end.
workload::Totals g_totals;

// Ends once, by a hit or by leaving the field; since spawned - hits - exits is the live count,
// counting both would break it.
class Projectile : public Script {
 public:
  SceneObject* target = nullptr;
  SpriteRenderer* look = nullptr;  // drawn variant only
  bool flag = false;
  bool dead = false;

  void OnTriggerEnter(Collider2D& other) override {
    // A dead projectile may still get a callback, and only the opposite fighter counts as a hit,
    // not the one it starts beside.
    if (dead || &other.Object() != target) return;
    Remove();
    ++g_totals.hits;
  }
  void OnFrame() override {
    // A miss flies 12.3 units from x = -2.3 to 10 at 8 / 60 a frame, so it leaves on about the
    // 93rd step, within the 120 frames without spawns at the end.
    float x = GetTransform().Position().x;
    if (dead || (x >= -X_MAX && x <= X_MAX)) return;
    Remove();
    ++g_totals.exits;
  }
  Routine Timer() {
    // Half a second is 4 units of flight, while a hit needs 4.65 (from -2.3 to 2.35, where the
    // boxes meet), so the timer fires before any projectile ends and fires can equal spawned.
    co_await WaitSeconds(0.5f);
    flag = !flag;
    if (look) look->color = flag ? FLAG_ON : FLAG_OFF;
    ++g_totals.fires;
  }

 private:
  void Remove() {
    // Marked before the destroy call, so both callbacks ignore the object from here on.
    dead = true;
    GetWorld().Destroy(&Object());
  }
};

struct Arena {
  World world;
  // Set before BuildStage and Spawn, which add sprites only when it is true.
  bool render = false;
  SceneObject* fighters[2] = {nullptr, nullptr};
};

// Projectiles meet fighters only; fighters stand on the ground.
void SetLayers() {
  CollisionLayers& layers = CollisionLayers::Global();
  // The layer table is global, so it starts empty here; the names must exist before colliders are
  // put on them.
  layers.Reset();
  for (const char* name : {"Ground", "Fighter", "Projectile"}) layers.Add(name);
  layers.SetMeet("Ground", "Fighter", true);
  layers.SetMeet("Fighter", "Projectile", true);
}

// Position is the box's centre and size its full extent, shared by collider and sprite so that the
// picture matches what is hit.
BoxCollider2D* AddBox(Arena& a, const char* name, Vec2 at, Vec2 size, Color color, const char* layer) {
  SceneObject* o = a.world.CreateObject(name);
  o->transform.SetPosition({at.x, at.y, 0});
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  box->SetLayer(layer);
  if (a.render) {
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = "arenaRect";
    r->size = size;
    r->color = color;
  }
  return box;
}

void BuildStage(Arena& a) {
  // Centred at y = -0.5 and 1 high, so its top is y = 0, where the fighters' 2-high boxes centred
  // at y = 1 stand.
  AddBox(a, "Ground", {0, -0.5f}, {24, 1}, {0.4f, 0.4f, 0.4f, 1}, "Ground");
  const float xs[2] = {-3, 3};
  for (int i = 0; i < 2; ++i) {
    SceneObject* f =
        &AddBox(a, i == 0 ? "FighterA" : "FighterB", {xs[i], 1}, {1, 2}, {0.3f, 0.6f, 1, 1}, "Fighter")->Object();
    auto* rb = f->AddComponent<Rigidbody2D>();
    // An upright box keeps its top at y = 2, which decides the lanes that hit.
    rb->fixedRotation = true;
    rb->mass = 2;  // density 1 over 1 x 2
    a.fighters[i] = f;
  }
}

Text* BuildView(Arena& a) {
  SceneObject* cam = a.world.CreateObject("Camera");
  // x in [-10, 10] over 1280 px; y = 0 at 120 px above the bottom edge.
  cam->transform.SetPosition({0, (360 - 120) / PIXELS_PER_UNIT, -10});
  auto* c = cam->AddComponent<Camera>();
  // Half the window's height, 5.625 units; with the camera at y = 3.75 the bottom edge is y =
  // -1.875, 120 px below the ground line.
  c->orthographicSize = 360 / PIXELS_PER_UNIT;
  c->backgroundColor = {0.1f, 0.1f, 0.12f, 1};
  SceneObject* canvas = a.world.CreateObject("Canvas");
  canvas->AddComponent<UiRect>();
  canvas->AddComponent<Canvas>();
  SceneObject* label = a.world.CreateObject("Label", canvas);
  auto* rect = label->AddComponent<UiRect>();
  // Anchors and pivot all at the top left corner, so the offset below means 10 px in and 10 px
  // down.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
  rect->anchoredPosition = {10, -10};
  rect->size = {300, 24};
  auto* text = label->AddComponent<Text>();
  text->fontSize = 20;
  text->align = TextAlign::Left;
  return text;
}

void Spawn(Arena& a) {
  // The index alone fixes side and lane, and Report replays the same formula to predict the hits.
  long s = g_totals.spawned++;
  int src = static_cast<int>(s % 2);
  // The side alternates and the lane moves on every second spawn: s = 17 gives src 1, lane 8, and
  // s = 24 is back at lane 0.
  int lane = static_cast<int>((s / 2) % 12);
  // Lane 7 flies at y = 2.0 with its lower edge at 1.85, under the fighter's top at 2, and hits;
  // lane 8 at 2.25 has its edge at 2.1 and misses.
  float y = 0.25f + 0.25f * lane;
  SceneObject* o = a.world.CreateObject("Projectile");
  o->transform.SetPosition({src == 0 ? -2.3f : 2.3f, y, 0});
  auto* rb = o->AddComponent<Rigidbody2D>();
  // Kinematic, so gravity doesn't pull it out of its lane.
  rb->bodyType = BodyType::Kinematic;
  rb->SetVelocity({src == 0 ? SPEED : -SPEED, 0});
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {0.3f, 0.3f};
  box->isTrigger = true;
  box->SetLayer("Projectile");
  auto* p = o->AddComponent<Projectile>();
  p->target = a.fighters[1 - src];
  if (a.render) {
    p->look = o->AddComponent<SpriteRenderer>();
    p->look->sprite = "arenaRect";
    p->look->size = {0.3f, 0.3f};
    p->look->color = FLAG_OFF;
  }
  // Started last, once target and look are set.
  p->StartRoutine(p->Timer());
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  const auto [K, F, F_SPAWN] = workload::SizeFromEnv();
  const bool render = EnvInt("ARENA_RENDER", 0) == 1;
  const char* shotPath = std::getenv("ARENA_SHOT");

  auto setupStart = Clock::now();
  RegisterRuntimeClasses();
  Registry::Global().Register<Projectile>("ArenaProjectile");
  auto arena = std::make_unique<Arena>();
  arena->render = render;
  RuntimeOptions options;
  options.assetsDir = STRIKEBAR_SOURCE_ASSETS;
  InstallSystems(arena->world, options);
  arena->world.GetTime().fixedStep = DT;  // exactly one physics step per frame
  SetLayers();
  // Stays null in the logic variant, as does the label, so the loop tests both before use.
  std::unique_ptr<SdlWindow> window;
  Text* label = nullptr;
  if (render) {
    // The workload's filled rectangles: hard-edged quads of one colour, as it asks.
    SpriteDesc rect;
    rect.name = "arenaRect";
    rect.shape = SpriteShape::Rect;
    rect.width = rect.height = 16;
    // Added before the window opens, because Open is handed the catalogue's sprites.
    SpriteCatalogue::Global().Add(rect);
    WindowOptions wo;
    wo.title = "arena";
    wo.vsync = false;
    std::string error;
    window = SdlWindow::Open(wo, SpriteCatalogue::Global().Sprites(), error);
    if (!window) {
      std::fprintf(stderr, "arena: no window: %s\n", error.c_str());
      return 2;
    }
    window->Backend().KeepFrames(false);  // as the game's window does when no screenshot is due
    if (EnvInt("ARENA_OVERLAP", 1) == 0) window->Backend().SetOverlap(false);
    arena->world.GetSystem<RenderSystem>()->SetBackend(&window->Backend());
    label = BuildView(*arena);
  }
  BuildStage(*arena);
  double setupS = std::chrono::duration<double>(Clock::now() - setupStart).count();

  workload::LiveCount alive;
  auto loopStart = Clock::now();
  for (long f = 1; f <= F; ++f) {
    if (window) window->PumpEvents(arena->world);
    // Spawned before the step, so a projectile already moves in its first frame, which the timer
    // and exit counts rely on.
    if (f <= F_SPAWN)
      for (long j = 0; j < K; ++j) Spawn(*arena);
    if (label) label->text = "frame " + std::to_string(f);
    bool shot = window && shotPath && f == 200;
    // Switched on before the step, which draws the frame, and off again after the shot so later
    // frames don't pay for it.
    if (shot) window->Backend().KeepFrames(true);
    arena->world.Step(DT);
    if (shot) {
      window->Screenshot(shotPath);
      window->Backend().KeepFrames(false);
    }
    alive.After(f, F_SPAWN, g_totals.Live());
  }
  double loopS = std::chrono::duration<double>(Clock::now() - loopStart).count();

  bool exact = workload::Report("strikebar", render ? "render" : "logic", K, F, F_SPAWN, g_totals, alive, setupS, loopS);
  if (window) {
    const SdlDrawer::Shortcuts& taken = window->Backend().Drawer().Taken();
    std::printf("DRAWN unblended_per_frame=%.1f covered_per_frame=%.1f overlapped_frames=%ld\n",
                static_cast<double>(taken.unblended) / F, static_cast<double>(taken.covered) / F,
                window->Backend().Overlapped());
  }
  // The world goes first, since its render system still points at the window's backend.
  arena.reset();
  window.reset();
  return exact ? 0 : 1;
}
