// Generated shapes: coverage inside, outside and on the edge of each shape, outlines, glow
// falloff, gradient colours, and the colour kept under transparent pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/sdl/ShapeRasterizer.h"

using namespace platform;

namespace {

// Turns SpriteDesc values into pictures with ShapeRasterizer::Rasterize and judges them by single
// pixels. Shape and With build the descriptions, and the first test walks a table that pairs each
// one with probe points and an expected coverage. The table looks at alpha only; the later tests
// check edge width, outline and fill colours, glow, gradients and size limits one by one. Alpha
// runs from 0 to 255, and the coverage classes leave a margin of 5 at both ends for rounding.
enum class Expect { Opaque, Clear, Partial };

struct Probe {
  int x, y;  // picture pixels, row 0 at the top
  Expect expect;
};

struct ShapeCase {
  const char* label;
  SpriteDesc desc;
  std::vector<Probe> probes;
};

// The name "probe" is quoted by the log line that the size test looks for, so the two must change
// together.
SpriteDesc Shape(SpriteShape shape, int w, int h) {
  SpriteDesc d;
  d.name = "probe";
  d.shape = shape;
  d.width = w;
  d.height = h;
  return d;
}

// Takes the description by value and returns the changed copy, so it can wrap a Shape call inside
// the table.
SpriteDesc With(SpriteDesc d, float thickness, float corner = 0) {
  d.thickness = thickness;
  d.cornerRadius = corner;
  return d;
}

int Alpha(const RgbaImage& img, int x, int y) { return img.At(x, y)[3]; }

TEST(ShapeRasterizer, CoverageOfEachShape) {
  // Pixels are judged at their centres. In the 64 px circle, (54, 54) lies 22.5 * 1.414 = 31.8
  // from the middle, just inside the radius of 32, hence Partial. In the rounded box, (1, 1) lies
  // 14.5 * 1.414 = 20.5 from the corner circle's centre at (16, 16), beyond its radius of 16,
  // hence Clear.
  const std::vector<ShapeCase> cases = {
      {"circle", Shape(SpriteShape::Circle, 64, 64),
       {{32, 32, Expect::Opaque}, {0, 0, Expect::Clear}, {63, 0, Expect::Clear}, {0, 63, Expect::Clear},
        {63, 63, Expect::Clear}, {54, 54, Expect::Partial}, {9, 9, Expect::Partial}}},
      {"ellipse", Shape(SpriteShape::Circle, 128, 64),
       {{2, 32, Expect::Opaque}, {64, 2, Expect::Opaque}, {8, 4, Expect::Clear}}},
      {"ring", With(Shape(SpriteShape::Ring, 64, 64), 8),
       {{32, 32, Expect::Clear}, {32, 10, Expect::Clear}, {32, 2, Expect::Opaque}, {0, 0, Expect::Clear}}},
      {"box", Shape(SpriteShape::Box, 16, 8), {{0, 0, Expect::Opaque}, {15, 7, Expect::Opaque}}},
      {"rounded box", With(Shape(SpriteShape::RoundedBox, 64, 64), 0, 16),
       {{1, 1, Expect::Clear}, {32, 0, Expect::Opaque}, {1, 32, Expect::Opaque}, {32, 32, Expect::Opaque}}},
      {"capsule", Shape(SpriteShape::Capsule, 128, 32),
       {{4, 2, Expect::Clear}, {2, 16, Expect::Opaque}, {64, 1, Expect::Opaque}, {125, 29, Expect::Clear}}},
      {"triangle", Shape(SpriteShape::Triangle, 64, 64),
       {{32, 40, Expect::Opaque}, {32, 62, Expect::Opaque}, {2, 2, Expect::Clear}, {61, 2, Expect::Clear}}},
      {"diamond", Shape(SpriteShape::Diamond, 64, 64),
       {{32, 32, Expect::Opaque}, {32, 1, Expect::Opaque}, {2, 2, Expect::Clear}, {61, 61, Expect::Clear}}},
      {"star", Shape(SpriteShape::Star, 64, 64),
       {{32, 32, Expect::Opaque}, {32, 4, Expect::Opaque}, {48, 9, Expect::Clear}, {32, 62, Expect::Clear}}},
      {"arrow", Shape(SpriteShape::Arrow, 64, 32),
       {{60, 16, Expect::Opaque}, {1, 16, Expect::Opaque}, {1, 1, Expect::Clear}, {62, 1, Expect::Clear},
        {20, 4, Expect::Clear}}},
      {"cross", With(Shape(SpriteShape::Cross, 64, 64), 8),
       {{1, 1, Expect::Opaque}, {62, 62, Expect::Opaque}, {32, 32, Expect::Opaque}, {32, 2, Expect::Clear}}},
      {"check", With(Shape(SpriteShape::Check, 64, 64), 8),
       {{41, 31, Expect::Opaque}, {2, 2, Expect::Clear}, {57, 62, Expect::Clear}}},
  };
  for (const ShapeCase& c : cases) {
    RgbaImage img = ShapeRasterizer::Rasterize(c.desc);
    // ASSERT stops the test on a wrong size, so the probes below do not read outside the picture.
    ASSERT_EQ(img.width, c.desc.width) << c.label;
    ASSERT_EQ(img.height, c.desc.height) << c.label;
    for (const Probe& p : c.probes) {
      int a = Alpha(img, p.x, p.y);
      std::string where = std::string(c.label) + " at " + std::to_string(p.x) + "," + std::to_string(p.y);
      switch (p.expect) {
        case Expect::Opaque: EXPECT_GE(a, 250) << where; break;
        case Expect::Clear: EXPECT_LE(a, 5) << where; break;
        case Expect::Partial: EXPECT_TRUE(a > 5 && a < 250) << where << " alpha " << a; break;
      }
    }
  }
}

TEST(ShapeRasterizer, EdgeFallsOffSmoothlyFromCentreToCorner) {
  RgbaImage img = ShapeRasterizer::Rasterize(Shape(SpriteShape::Circle, 64, 64));
  int previous = 255, partial = 0;
  // Each diagonal step moves 1.41 px outwards, so a smooth edge one pixel wide can touch two
  // samples at most. Here i = 53 lies at 30.4, 54 at 31.8 and 55 at 33.2, with the edge at 32.
  for (int i = 32; i < 64; ++i) {
    int a = Alpha(img, i, i);
    EXPECT_LE(a, previous) << i;
    if (a > 0 && a < 255) ++partial;
    previous = a;
  }
  // After the loop this holds the alpha of the corner pixel (63, 63).
  EXPECT_EQ(previous, 0);
  EXPECT_GE(partial, 1);
  EXPECT_LE(partial, 2);  // one pixel of smoothing, not a blur
}

TEST(ShapeRasterizer, OutlineIsABandInsideTheEdgeAndColoursSurviveTransparency) {
  SpriteDesc d = Shape(SpriteShape::Circle, 64, 64);
  d.fill = {1, 0, 0, 1};
  d.outline = {0, 0, 1, 1};
  d.outlineWidth = 4;
  RgbaImage img = ShapeRasterizer::Rasterize(d);
  const uint8_t* centre = img.At(32, 32);
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[2], 0);
  const uint8_t* band = img.At(32, 1);  // 1.5 px inside the edge
  EXPECT_EQ(band[0], 0);
  EXPECT_EQ(band[2], 255);
  EXPECT_EQ(band[3], 255);
  // Filtering samples transparent pixels too; they must carry the edge colour, not black.
  const uint8_t* corner = img.At(0, 0);
  EXPECT_EQ(corner[3], 0);
  EXPECT_EQ(corner[2], 255);

  // Without an outline, the transparent corner carries the fill colour instead.
  SpriteDesc plain = Shape(SpriteShape::Circle, 16, 16);
  plain.fill = {0.2f, 0.8f, 0.4f, 1};
  RgbaImage plainImage = ShapeRasterizer::Rasterize(plain);
  // Uses the image's own conversion, so the expected byte follows the same rounding as the
  // picture.
  EXPECT_EQ(plainImage.At(0, 0)[1], RgbaImage::ToByte(0.8f));
}

TEST(ShapeRasterizer, GlowFallsFromTheCentreToNothingAtTheEdge) {
  SpriteDesc d = Shape(SpriteShape::Glow, 64, 64);
  d.fill = {1, 1, 0.5f, 0.8f};
  RgbaImage img = ShapeRasterizer::Rasterize(d);
  // The middle of a 64 px picture falls between pixels, so (32, 32) sits about 0.7 px off it. That
  // gives 0.8 * (1 - 0.022)^2 = 0.77, within the tolerance.
  EXPECT_NEAR(img.Get(32, 32).a, 0.8f, 0.05f);
  // The pixel centre is really 16.5 / 32 = 0.516 of the way out, which gives 0.19 against the
  // nominal 0.2; the tolerance covers the difference.
  EXPECT_NEAR(img.Get(48, 32).a, 0.8f * 0.25f, 0.03f);  // half way out: (1 - 0.5)^2
  EXPECT_EQ(Alpha(img, 63, 32), 0);
  EXPECT_EQ(Alpha(img, 0, 0), 0);
  EXPECT_GT(img.Get(40, 32).a, img.Get(48, 32).a);
}

TEST(ShapeRasterizer, GradientRunsFromTopColourToBottomColour) {
  // An odd height gives an exact middle row: 32 of 0 to 64 is half way. The first and last rows
  // must hold the two end colours unmixed.
  SpriteDesc d = Shape(SpriteShape::Gradient, 4, 65);
  d.fill = {1, 0, 0, 1};
  d.fill2 = {0, 0, 1, 0.5f};
  RgbaImage img = ShapeRasterizer::Rasterize(d);
  const uint8_t* top = img.At(1, 0);
  const uint8_t* bottom = img.At(1, 64);
  const uint8_t* middle = img.At(1, 32);
  EXPECT_EQ(top[0], 255); EXPECT_EQ(top[2], 0); EXPECT_EQ(top[3], 255);
  // Alpha is blended along with the colour; 0.5 * 255 = 127.5 rounds up to 128.
  EXPECT_EQ(bottom[0], 0); EXPECT_EQ(bottom[2], 255); EXPECT_EQ(bottom[3], 128);
  EXPECT_NEAR(middle[0], 128, 1);
  EXPECT_NEAR(middle[2], 128, 1);
}

TEST(ShapeRasterizer, WordsAreLeftToTheFontAndHugePicturesAreClamped) {
  // A Word yields an empty image rather than a blank one, so callers can tell that nothing was
  // rasterized.
  EXPECT_TRUE(ShapeRasterizer::Rasterize(Shape(SpriteShape::Word, 64, 64)).Empty());
  Log::Clear();
  RgbaImage big = ShapeRasterizer::Rasterize(Shape(SpriteShape::Box, 100000, 1));
  EXPECT_EQ(big.width, ShapeRasterizer::MAX_SIDE);
  EXPECT_TRUE(Log::Contains("sprite 'probe' is too large"));
  // Zero and negative sides are raised to one pixel, so the result is still a real picture.
  EXPECT_TRUE(ShapeRasterizer::Rasterize(Shape(SpriteShape::Circle, 0, -3)).width == 1);
}

}  // namespace
