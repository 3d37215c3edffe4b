// Text through SDL_ttf: letters and outline on a surface, several lines, word pictures that
// shrink to fit, and the missing-font error.
#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/render/sdl/SurfaceConvert.h"
#include "platform/render/sdl/TextRenderer.h"
#include "platform/render/sdl/WordRasterizer.h"

using namespace platform;

namespace {

struct Census {
  int opaque = 0, fillLike = 0, outlineLike = 0;
};

// Counts opaque pixels near pure white (the letters) and near pure black (the outline).
Census Count(const RgbaImage& img) {
  Census c;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const uint8_t* p = img.At(x, y);
      if (p[3] < 250) continue;
      ++c.opaque;
      if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++c.fillLike;
      if (p[0] < 15 && p[1] < 15 && p[2] < 15) ++c.outlineLike;
    }
  return c;
}

bool RowClear(const RgbaImage& img, int y) {
  for (int x = 0; x < img.width; ++x)
    if (img.At(x, y)[3] != 0) return false;
  return true;
}

TEST(TextRenderer, DrawsLettersWithAnOutlineBehindThem) {
  TextRenderer text;
  TextRenderer::Style style;
  style.pixelSize = 40;
  SurfacePtr plain = text.Render("Strike 42", style);
  ASSERT_TRUE(plain);
  Census bare = Count(ImageFromSurface(plain.get()));
  EXPECT_GT(bare.fillLike, 100);
  EXPECT_EQ(bare.outlineLike, 0);

  style.outlineWidth = 3;
  SurfacePtr outlined = text.Render("Strike 42", style);
  ASSERT_TRUE(outlined);
  EXPECT_EQ(outlined->w, plain->w + 6);
  EXPECT_EQ(outlined->h, plain->h + 6);
  Census both = Count(ImageFromSurface(outlined.get()));
  EXPECT_GT(both.outlineLike, 100);
  EXPECT_GT(both.fillLike, bare.fillLike / 2);  // the letters stay on top

  EXPECT_FALSE(text.Render("", style));
  SurfacePtr twoLines = text.Render("ROUND\n2", style);
  ASSERT_TRUE(twoLines);
  EXPECT_GT(twoLines->h, outlined->h * 3 / 2);
}

TEST(TextRenderer, MissingFontIsAContentErrorNamingThePath) {
  try {
    TextRenderer text("/nonexistent/fonts/Missing-Bold.ttf");
    FAIL() << "expected a ContentError";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "/nonexistent/fonts/Missing-Bold.ttf");
    EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts/Missing-Bold.ttf"), std::string::npos);
  }
}

TEST(WordRasterizer, WordsAreCentredAndShrunkToFitTheirPicture) {
  TextRenderer text;
  SpriteDesc d;
  d.name = "title";
  d.shape = SpriteShape::Word;
  d.text = "STRIKEBAR";
  d.fontSize = 96;
  d.width = 96;
  d.height = 48;
  d.outlineWidth = 6;
  RgbaImage img = WordRasterizer::Rasterize(d, text);
  ASSERT_EQ(img.width, 96);
  ASSERT_EQ(img.height, 48);
  Census c = Count(img);
  EXPECT_GT(c.opaque, 50);
  EXPECT_GT(c.outlineLike, 0);
  // Shrunk, not cropped: the word leaves the top and bottom rows empty.
  EXPECT_TRUE(RowClear(img, 0));
  EXPECT_TRUE(RowClear(img, 47));

  d.text = "OK";
  d.fontSize = 20;
  d.width = 200;
  d.height = 100;
  RgbaImage small = WordRasterizer::Rasterize(d, text);
  Census s = Count(small);
  EXPECT_GT(s.opaque, 20);
  EXPECT_LT(s.opaque, 2000);  // never stretched up to the picture
}

}  // namespace
