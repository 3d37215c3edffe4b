// How many pixels a frame of the match writes against the pixels on screen: the clear, then
// every drawn quad's area on screen, whether its picture is transparent there or not (a
// rasteriser reads, blends and writes each of them). Played by the built-in player (seed 7) for
// ARENA-like fixed frames; prints one OVERDRAW line per scene: the mean over the frames, the
// share of it in quads that cover most of the screen (full-screen layers), and the share in
// text. Not a timing: the figure a fill-bound renderer's cost follows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameRegistry.h"
#include "match/AutoPlayer.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Screen area of a quad turned about its centre, clipped to the screen by its bounding box and
// scaled by how much of that box the quad fills.
double OnScreen(const DrawCommand& c, int width, int height) {
  double w = std::fabs(c.size.x), h = std::fabs(c.size.y);
  double r = c.rotation * 3.14159265358979 / 180;
  double bw = std::fabs(w * std::cos(r)) + std::fabs(h * std::sin(r));
  double bh = std::fabs(w * std::sin(r)) + std::fabs(h * std::cos(r));
  if (bw <= 0 || bh <= 0) return 0;
  double x0 = std::max(0.0, c.center.x - bw / 2), x1 = std::min<double>(width, c.center.x + bw / 2);
  double y0 = std::max(0.0, c.center.y - bh / 2), y1 = std::min<double>(height, c.center.y + bh / 2);
  if (x1 <= x0 || y1 <= y0) return 0;
  return (x1 - x0) * (y1 - y0) * (w * h) / (bw * bh);
}

class CountingBackend : public RenderBackend {
 public:
  double written = 0, fullScreen = 0, text = 0, screen = 0;
  long frames = 0, commands = 0;
  std::map<std::string, double> bySprite;  // text and plain rectangles under their own names
  void Present(const DrawList& list) override {
    double area = static_cast<double>(list.width) * list.height;
    screen += area;
    written += area;  // the clear
    for (const DrawCommand& c : list.commands) {
      double a = OnScreen(c, list.width, list.height);
      written += a;
      if (a >= 0.75 * area) fullScreen += a;
      if (c.kind == DrawCommand::Kind::Text) text += a;
      bySprite[c.kind == DrawCommand::Kind::Text ? "(text)" : c.sprite.empty() ? "(rectangle)" : c.sprite] += a;
    }
    commands += static_cast<long>(list.commands.size());
    ++frames;
  }
  bool Screenshot(const std::string&) override { return false; }
};

void Measure(const char* scene, int frames) {
  test::TestWorld tw(7);
  game::InstallServicesHook(tw.World());
  tw.World().AddSystem<game::AutoPlayer>(0.8f, 7);
  tw.LoadScene(scene);
  tw.Step(60);  // past the scene's first second
  CountingBackend counter;
  tw.World().GetSystem<RenderSystem>()->SetBackend(&counter);
  tw.Step(frames);
  tw.World().GetSystem<RenderSystem>()->SetBackend(nullptr);
  double perFrame = counter.written / static_cast<double>(counter.frames);
  std::printf(
      "OVERDRAW scene=%s frames=%ld pixels_per_frame=%.0f screen=%.0f ratio=%.2f full_screen_share=%.2f "
      "text_share=%.2f commands_per_frame=%.0f\n",
      scene, counter.frames, perFrame, counter.screen / static_cast<double>(counter.frames),
      counter.written / counter.screen, counter.fullScreen / counter.written, counter.text / counter.written,
      static_cast<double>(counter.commands) / static_cast<double>(counter.frames));
  // Where the pixels go: the pictures that write the most, in screens a frame.
  std::vector<std::pair<double, std::string>> top;
  for (auto& [name, a] : counter.bySprite) top.emplace_back(a, name);
  std::sort(top.rbegin(), top.rend());
  for (size_t i = 0; i < top.size() && i < 8; ++i)
    std::printf("  %-28s %.2f screens\n", top[i].second.c_str(), top[i].first / counter.screen);
}

}  // namespace

int main() {
  const char* env = std::getenv("OVERDRAW_FRAMES");
  int frames = env && *env ? std::atoi(env) : 600;
  Measure("match", frames);
  Measure("menu", frames);
  return 0;
}
