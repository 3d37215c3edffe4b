// The match's frames drawn by SDL's software renderer into a window-sized surface, whole
// (`plain`) or with the still leading layers from the backdrop cache (`cached`), as a window's
// frames are: run the two in turn from outside to compare their cost. `check` draws both ways
// and compares every frame's pixels byte for byte. The frames are those of a headless match
// played by the built-in player (seed 7, BACKDROP_FRAMES frames after its first second).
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

std::vector<DrawList> MatchFrames(int frames) {
  test::TestWorld tw(7);
  game::InstallServicesHook(tw.World());
  tw.World().AddSystem<game::AutoPlayer>(0.8f, 7);
  tw.LoadScene("match");
  tw.Step(60);
  Recorder recorder;
  tw.World().GetSystem<RenderSystem>()->SetBackend(&recorder);
  tw.Step(frames);
  tw.World().GetSystem<RenderSystem>()->SetBackend(nullptr);
  return std::move(recorder.lists);
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "check";
  if (mode != "plain" && mode != "cached" && mode != "check") {
    std::fprintf(stderr, "usage: BackdropBench plain|cached|check\n");
    return 2;
  }
  const char* env = std::getenv("BACKDROP_FRAMES");
  int frames = env && *env ? std::atoi(env) : 300;
  std::vector<DrawList> lists = MatchFrames(frames);
  if (lists.empty()) return 1;
  const std::vector<SpriteDesc>& sprites = SpriteCatalogue::Global().Sprites();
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
  std::printf("BACKDROP mode=check frames=%zu from_cache=%ld identical=%ld screens_written_whole=%.2f cached=%.2f\n",
              lists.size(), cachedFrames, same, wholeScreens / n, cachedScreens / n);
  return same == static_cast<long>(lists.size()) ? 0 : 1;
}
