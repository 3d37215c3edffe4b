// Atlas packing: no overlaps, margins kept, pages opened when full, oversized pictures alone.
#include <gtest/gtest.h>

#include <random>

#include "platform/render/sdl/AtlasPacker.h"
#include "platform/render/sdl/SpriteAtlas.h"

using namespace platform;

namespace {

// Packs many random rectangles, then copies a tiny picture onto a page, to check the margins kept
// around pictures. The packer test compares each pair on the same page with margins included; the
// generator's fixed seed lets a failure be repeated. The page test looks at what is painted into
// such a margin.
TEST(AtlasPacker, PlacementsStayOnTheirPagesWithoutOverlapping) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> side(1, 300);
  std::vector<AtlasPacker::Size> sizes;
  for (int i = 0; i < 200; ++i) sizes.push_back({side(rng), side(rng)});
  sizes.push_back({1500, 40});  // wider than the page: alone
  AtlasPacker packer(1024, 2);
  auto placed = packer.Pack(sizes);
  ASSERT_EQ(placed.size(), sizes.size());
  EXPECT_GT(packer.Pages().size(), 2u);

  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto& page = packer.Pages()[static_cast<size_t>(placed[i].page)];
    EXPECT_GE(placed[i].x, 2);
    EXPECT_GE(placed[i].y, 2);
    EXPECT_LE(placed[i].x + sizes[i].width + 2, page.width) << i;
    EXPECT_LE(placed[i].y + sizes[i].height + 2, page.height) << i;
    for (size_t j = 0; j < i; ++j) {
      if (placed[i].page != placed[j].page) continue;
      // Including margins, two cells never overlap.
      bool apart = placed[i].x + sizes[i].width + 2 <= placed[j].x - 2 || placed[j].x + sizes[j].width + 2 <= placed[i].x - 2 ||
                   placed[i].y + sizes[i].height + 2 <= placed[j].y - 2 || placed[j].y + sizes[j].height + 2 <= placed[i].y - 2;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  const auto& alone = packer.Pages()[static_cast<size_t>(placed.back().page)];
  // 1500 + 2 x 2 by 40 + 2 x 2: the page is cut to the picture and its margins.
  EXPECT_EQ(alone.width, 1504);
  EXPECT_EQ(alone.height, 44);
}

TEST(SpriteAtlas, MarginsRepeatEdgeColoursAtZeroAlpha) {
  RgbaImage img(2, 2);
  img.Set(0, 0, {1, 0, 0, 1});
  img.Set(1, 0, {0, 1, 0, 1});
  img.Set(0, 1, {0, 0, 1, 0.5f});
  img.Set(1, 1, {1, 1, 1, 1});
  // The picture covers 3 to 4 on each axis, and a margin of 2 reaches from 1 to 6.
  SurfacePtr page = SpriteAtlas::BuildPage(8, 8, {&img}, {SDL_Point{3, 3}});
  ASSERT_TRUE(page);
  auto px = [&](int x, int y) { return static_cast<const uint8_t*>(page->pixels) + y * page->pitch + x * 4; };
  EXPECT_EQ(px(3, 3)[0], 255);
  // Half alpha is 127.5 of 255 and is rounded up.
  EXPECT_EQ(px(3, 4)[3], 128);
  // The edge colour is laid down at alpha 0, so smoothed sampling at the border does not pull in
  // black.
  const uint8_t* leftOfRed = px(1, 3);
  EXPECT_EQ(leftOfRed[0], 255);
  EXPECT_EQ(leftOfRed[3], 0);
  const uint8_t* belowBlue = px(3, 6);
  EXPECT_EQ(belowBlue[2], 255);
  EXPECT_EQ(belowBlue[3], 0);
  EXPECT_EQ(px(0, 0)[3], 0);
  EXPECT_EQ(px(0, 0)[0], 0);  // beyond the margin the page stays empty
}

}  // namespace
