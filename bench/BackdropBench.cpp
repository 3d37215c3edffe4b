// The match's frames drawn by SDL's software renderer into a window-sized surface, whole
// (`plain`) or with the still leading layers from the backdrop cache (`cached`), as a window's
// frames are: run the two in turn from outside to compare their cost. `check` draws both ways
// and compares every frame's pixels byte for byte, the whole frames drawn every command blended
// (no opaque shortcuts) as the reference. `window` makes the same comparison in a real window
// with the renderer a window gets (OpenGL where there is one), the menu's frames too. The frames
// are those of headless scenes played by the built-in player (seed 7, BACKDROP_FRAMES frames
// after the first second).
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "match/AutoPlayer.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/SdlRenderBackend.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "platform/render/sdl/TextRenderer.h"
#include "platform/render/sdl/SurfaceConvert.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

class Recorder : public RenderBackend {
 public:
  std::vector<DrawList> lists;
  void Present(const DrawList& list) override { lists.push_back(list); }
  bool Screenshot(const std::string&) override { return false; }
};

std::vector<DrawList> SceneFrames(const char* scene, int frames) {
  test::TestWorld tw(7);
  game::InstallServicesHook(tw.World());
  tw.World().AddSystem<game::AutoPlayer>(0.8f, 7);
  tw.LoadScene(scene);
  tw.Step(60);
  Recorder recorder;
  tw.World().GetSystem<RenderSystem>()->SetBackend(&recorder);
  tw.Step(frames);
  tw.World().GetSystem<RenderSystem>()->SetBackend(nullptr);
  return std::move(recorder.lists);
}

// Each frame drawn whole and blended, read back, then drawn as a window's frame is, read back.
int WindowCheck(const std::vector<SpriteDesc>& sprites, int frames) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  int status = 0;
  for (const char* scene : {"match", "menu"}) {
    std::vector<DrawList> lists = SceneFrames(scene, frames);
    if (lists.empty()) return 1;
    int w = lists[0].width, h = lists[0].height;
    WindowPtr window(SDL_CreateWindow("backdrop", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, 0));
    RendererPtr renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                                : nullptr);
    if (!renderer) {
      std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
      return 2;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    TextRenderer text(TextRenderer::DefaultFont());
    SdlDrawer drawer(renderer.get(), sprites, text);
    BackdropCache cache;
    std::vector<uint8_t> whole(static_cast<size_t>(w) * static_cast<size_t>(h) * 4), fast(whole.size());
    long same = 0, cachedFrames = 0;
    for (const DrawList& l : lists) {
      drawer.SetOpaqueShortcuts(false);
      drawer.Draw(l);
      SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, whole.data(), w * 4);
      drawer.SetOpaqueShortcuts(true);
      cache.Draw(renderer.get(), drawer, l);
      SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, fast.data(), w * 4);
      SDL_RenderPresent(renderer.get());
      cachedFrames += cache.CachedCount() > 0;
      same += whole == fast;
    }
    std::printf(
        "BACKDROP mode=window renderer=%s scene=%s frames=%zu from_cache=%ld identical=%ld unblended=%ld "
        "covered=%ld\n",
        info.name, scene, lists.size(), cachedFrames, same, drawer.Taken().unblended, drawer.Taken().covered);
    if (same != static_cast<long>(lists.size())) status = 1;
  }
  SDL_Quit();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "check";
  if (mode != "plain" && mode != "cached" && mode != "check" && mode != "window") {
    std::fprintf(stderr, "usage: BackdropBench plain|cached|check|window\n");
    return 2;
  }
  const char* env = std::getenv("BACKDROP_FRAMES");
  int frames = env && *env ? std::atoi(env) : 300;
  const std::vector<SpriteDesc>& sprites = SpriteCatalogue::Global().Sprites();
  if (mode == "window") return WindowCheck(sprites, frames);
  std::vector<DrawList> lists = SceneFrames("match", frames);
  if (lists.empty()) return 1;
  int w = lists[0].width, h = lists[0].height;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(window ? SDL_CreateSoftwareRenderer(window.get()) : nullptr);
  if (!renderer) return 1;
  SdlRenderBackend backend(renderer.get(), sprites);
  backend.KeepFrames(false);
  if (mode == "plain") {
    SoftwareRenderTarget plain(sprites, w, h);
    for (const DrawList& l : lists) plain.Present(l);
    std::printf("BACKDROP mode=plain frames=%zu\n", lists.size());
    return 0;
  }
  if (mode == "cached") {
    long cachedFrames = 0;
    for (const DrawList& l : lists) {
      backend.Present(l);
      cachedFrames += backend.Backdrop().CachedCount() > 0;
    }
    std::printf("BACKDROP mode=cached frames=%zu from_cache=%ld\n", lists.size(), cachedFrames);
    return 0;
  }
  SoftwareRenderTarget plain(sprites, w, h);
  plain.Drawer()->SetOpaqueShortcuts(false);
  long same = 0, cachedFrames = 0;
  // Pixels written a frame, in screens: the clear or the copy, then each quad drawn.
  double screen = static_cast<double>(w) * h, wholeScreens = 0, cachedScreens = 0;
  for (const DrawList& l : lists) {
    backend.Present(l);
    plain.Present(l);
    size_t cached = backend.Backdrop().CachedCount();
    cachedFrames += cached > 0;
    same += ImageFromSurface(window.get()).pixels == plain.ReadPixels().pixels;
    wholeScreens += 1;
    cachedScreens += 1;
    for (size_t i = 0; i < l.commands.size(); ++i) {
      double a = ScreenArea(l.commands[i], l.width, l.height) / screen;
      wholeScreens += a;
      if (i >= cached) cachedScreens += a;
    }
  }
  double n = static_cast<double>(lists.size());
  const SdlDrawer::Shortcuts& taken = backend.Drawer().Taken();
  std::printf(
      "BACKDROP mode=check frames=%zu from_cache=%ld identical=%ld screens_written_whole=%.2f cached=%.2f "
      "unblended=%ld covered=%ld\n",
      lists.size(), cachedFrames, same, wholeScreens / n, cachedScreens / n, taken.unblended, taken.covered);
  return same == static_cast<long>(lists.size()) ? 0 : 1;
}
