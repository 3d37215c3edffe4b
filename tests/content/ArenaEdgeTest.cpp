// The arena's bottom edge at window shapes taller than 16:9 (portrait, square, a 16:10 full
// screen), where the camera shows more height: what meets the empty space under the arena (and
// under the menu's stage, drawn the same way) is the ground, never a band of the sky left
// uncovered beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/sdl/SoftwareRenderTarget.h"
#include "support/TestWorld.h"

namespace {

TEST(ArenaEdge, TheGroundIsTheArenasLowestBandAtEveryTallShape) {
  const struct {
    int w, h;
  } shapes[] = {{720, 1280}, {700, 700}, {1920, 1200}, {1024, 768}};
  for (const std::string scene : {"match", "tutorial", "menu"}) {
    test::TestWorld w;
    w.LoadScene(scene);
    w.Step();
    for (auto s : shapes) {
      std::string shape = scene + " " + std::to_string(s.w) + "x" + std::to_string(s.h);
      SCOPED_TRACE(shape);
      w.Input().SetScreenSize(s.w, s.h);
      platform::SoftwareRenderTarget target(platform::SpriteCatalogue::Global().Sprites(), s.w, s.h);
      target.Present(w.World().GetSystem<platform::RenderSystem>()->BuildDrawList());
      platform::RgbaImage img = target.ReadPixels();
      // Columns clear of the fighters, the lantern, the HUD and (near the edges) the menu's
      // banner and buttons.
      std::vector<int> columns = {12, s.w - 12};
      if (scene != "menu") columns.insert(columns.end(), {s.w / 3, s.w / 2 + s.w / 10});
      for (int x : columns) {
        const uint8_t* empty = img.At(x, s.h - 1);
        int y = s.h - 1;
        auto same = [&](const uint8_t* p) {
          return std::abs(p[0] - empty[0]) + std::abs(p[1] - empty[1]) + std::abs(p[2] - empty[2]) < 12;
        };
        while (y > s.h / 2 && same(img.At(x, y))) --y;
        ASSERT_GT(y, s.h / 2) << "no arena above the empty space at x " << x;
        // The lowest rows of the arena: dark ground, not the lower edge of a sky.
        for (int row = y; row > y - 6; --row) {
          const uint8_t* p = img.At(x, row);
          EXPECT_LT(std::max({p[0], p[1], p[2]}), 90) << "a bright band at x " << x << ", y " << row << ": " << int(p[0]) << "," << int(p[1])
                              << "," << int(p[2]);
        }
      }
    }
  }
}

}  // namespace
