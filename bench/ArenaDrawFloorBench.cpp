// The drawn arena workload's floor: a plain SDL2 renderer program drawing the same quads a frame
// as `ArenaBench` with ARENA_RENDER=1, in a window of the same size without vsync: the clear, the
// ground, the two fighters and every live projectile as filled rectangles in their colours (the
// projectile's colour flips when its half-second timer fires), and the "frame N" label set with
// SDL_ttf each frame. No scene objects, physics or runtime: the projectiles are plain records
// moved by hand and held against the fighters' boxes. Same env, RESULT line and exact totals.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ArenaWorkload.h"
#include "platform/render/sdl/TextRenderer.h"

namespace {

using workload::DT;
using workload::SPEED;
using workload::X_MAX;
constexpr int WIDTH = 1280, HEIGHT = 720;
constexpr float PIXELS_PER_UNIT = 64, GROUND_PX = 120;  // y = 0 this far above the bottom edge
constexpr float HALF = 0.15f;
constexpr int TIMER_FRAMES = 30;
const float FIGHTER_X[2] = {-3, 3};

struct Projectile {
  float x = 0, y = 0, vx = 0;
  int target = 0, age = 0;
  bool flag = false;
};

SDL_FRect Screen(float x, float y, float w, float h) {
  return {WIDTH / 2.0f + (x - w / 2) * PIXELS_PER_UNIT, HEIGHT - GROUND_PX - (y + h / 2) * PIXELS_PER_UNIT,
          w * PIXELS_PER_UNIT, h * PIXELS_PER_UNIT};
}

void Fill(SDL_Renderer* r, const SDL_FRect& rect, float red, float green, float blue) {
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(red * 255 + 0.5f), static_cast<Uint8>(green * 255 + 0.5f),
                         static_cast<Uint8>(blue * 255 + 0.5f), 255);
  SDL_RenderFillRectF(r, &rect);
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  const auto [K, F, F_SPAWN] = workload::SizeFromEnv();

  auto setupStart = Clock::now();
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "floor: no video: %s\n", SDL_GetError());
    return 2;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("arena floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  TTF_Font* font = TTF_OpenFont(platform::TextRenderer::DefaultFont().c_str(), 20);
  if (!renderer || !font) {
    std::fprintf(stderr, "floor: no renderer or font: %s\n", SDL_GetError());
    return 2;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);  // every quad is opaque
  std::vector<Projectile> live;
  workload::Totals totals;
  workload::LiveCount alive;
  double setupS = std::chrono::duration<double>(Clock::now() - setupStart).count();

  auto loopStart = Clock::now();
  for (long f = 1; f <= F; ++f) {
    SDL_PumpEvents();
    if (f <= F_SPAWN) {
      for (long j = 0; j < K; ++j) {
        long s = totals.spawned++;
        int src = static_cast<int>(s % 2), lane = static_cast<int>((s / 2) % 12);
        live.push_back({src == 0 ? -2.3f : 2.3f, 0.25f + 0.25f * static_cast<float>(lane), src == 0 ? SPEED : -SPEED,
                        1 - src});
      }
    }
    for (size_t i = 0; i < live.size();) {
      Projectile& p = live[i];
      p.x += p.vx * DT;
      bool hit = std::fabs(p.x - FIGHTER_X[p.target]) < HALF + 0.5f && std::fabs(p.y - 1) < HALF + 1;
      bool out = p.x < -X_MAX || p.x > X_MAX;
      if (++p.age == TIMER_FRAMES) {
        p.flag = !p.flag;
        ++totals.fires;
      }
      if (hit || out) {
        ++(hit ? totals.hits : totals.exits);
        p = live.back();
        live.pop_back();
      } else {
        ++i;
      }
    }

    SDL_SetRenderDrawColor(renderer, 26, 26, 31, 255);
    SDL_RenderClear(renderer);
    Fill(renderer, Screen(0, -0.5f, 24, 1), 0.4f, 0.4f, 0.4f);
    for (float x : FIGHTER_X) Fill(renderer, Screen(x, 1, 1, 2), 0.3f, 0.6f, 1);
    for (const Projectile& p : live)
      Fill(renderer, Screen(p.x, p.y, 2 * HALF, 2 * HALF), 1, p.flag ? 0.2f : 0.9f, 0.2f);
    std::string label = "frame " + std::to_string(f);
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.c_str(), {255, 255, 255, 255});
    if (text) {
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, text);
      SDL_FRect at{10, 10, static_cast<float>(text->w), static_cast<float>(text->h)};
      SDL_RenderCopyF(renderer, t, nullptr, &at);
      SDL_DestroyTexture(t);
      SDL_FreeSurface(text);
    }
    SDL_RenderPresent(renderer);
    alive.After(f, F_SPAWN, totals.Live());
  }
  double loopS = std::chrono::duration<double>(Clock::now() - loopStart).count();

  bool exact = workload::Report("sdl2-floor", "render", K, F, F_SPAWN, totals, alive, setupS, loopS);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return exact ? 0 : 1;
}
