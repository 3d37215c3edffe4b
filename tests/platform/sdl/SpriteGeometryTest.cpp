// Where sprite and text commands land on a y-down target, and which part of the picture shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/sdl/SpriteGeometry.h"

using namespace platform;

namespace {

// Draw commands with y up are turned into SDL rectangles, angles, flips and triangles with y down,
// and the numbers are checked without a renderer. ComputeBlit handles plain quads and linear
// fills, RadialFan the radial fill and TextDest the text. SamplesInside and SurelyCovers then
// judge a finished blit: whether it may be drawn unblended, and whether it hides what lies under
// it.
DrawCommand Quad(Vec2 centre, Vec2 size) {
  DrawCommand c;
  c.center = centre;
  c.size = size;
  c.sprite = "s";
  return c;
}

// Destinations are fractional, so they are compared with a tolerance of a few float steps.
void ExpectRect(const SDL_FRect& r, float x, float y, float w, float h) {
  EXPECT_FLOAT_EQ(r.x, x);
  EXPECT_FLOAT_EQ(r.y, y);
  EXPECT_FLOAT_EQ(r.w, w);
  EXPECT_FLOAT_EQ(r.h, h);
}

// Sources are whole texels and have to match exactly.
void ExpectRect(const SDL_Rect& r, int x, int y, int w, int h) {
  EXPECT_EQ(r.x, x);
  EXPECT_EQ(r.y, y);
  EXPECT_EQ(r.w, w);
  EXPECT_EQ(r.h, h);
}

// The picture sits away from the page's corner and is not square, so a forgotten offset or swapped
// axes would show.
const SDL_Rect PICTURE{10, 20, 100, 40};

TEST(SpriteGeometry, WholeQuadIsFlippedToYDownAndRotatesTheSameWayOnScreen) {
  DrawCommand c = Quad({100, 100}, {50, 20});
  c.rotation = 30;  // counter-clockwise with y up is counter-clockwise on screen too
  SpriteBlit b = ComputeBlit(c, PICTURE, 720);
  ASSERT_TRUE(b.visible);
  // Left is 100 - 50 / 2 = 75. The top is 720 - (100 + 20 / 2) = 610, measured down from the
  // target's upper edge.
  ExpectRect(b.dest, 75, 610, 50, 20);
  ExpectRect(b.source, 10, 20, 100, 40);
  EXPECT_DOUBLE_EQ(b.angle, -30);  // SDL turns clockwise for positive angles
  // The pivot is measured from the destination's own corner, so for a whole quad it is half the
  // size.
  EXPECT_FLOAT_EQ(b.pivot.x, 25);
  EXPECT_FLOAT_EQ(b.pivot.y, 10);
  EXPECT_EQ(b.flip, SDL_FLIP_NONE);
}

TEST(SpriteGeometry, FlipsAndNegativeSizesMirror) {
  DrawCommand c = Quad({100, 100}, {50, 20});
  c.flipX = true;
  EXPECT_EQ(ComputeBlit(c, PICTURE, 720).flip, SDL_FLIP_HORIZONTAL);
  c.size.x = -50;  // a mirrored scale cancels the flip
  SpriteBlit b = ComputeBlit(c, PICTURE, 720);
  EXPECT_EQ(b.flip, SDL_FLIP_NONE);
  // The negative width becomes a flip, and the rectangle itself keeps a positive width in the same
  // place.
  ExpectRect(b.dest, 75, 610, 50, 20);
  c.flipX = false;
  c.flipY = true;
  // The width is still -50, so the horizontal flip comes from the size and the vertical one from
  // the flag.
  EXPECT_EQ(ComputeBlit(c, PICTURE, 720).flip, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL);
}

TEST(SpriteGeometry, LinearFillsCropPictureAndQuadTogether) {
  struct Case {
    const char* label;
    FillMethod fill;
    int origin;
    bool flipX;
    float amount;
    SDL_FRect dest;
    SDL_Rect source;
  };
  const Case cases[] = {
      {"left quarter", FillMethod::Horizontal, 0, false, 0.25f, {75, 610, 12.5f, 20}, {10, 20, 25, 40}},
      {"right quarter", FillMethod::Horizontal, 1, false, 0.25f, {112.5f, 610, 12.5f, 20}, {85, 20, 25, 40}},
      {"left quarter, mirrored", FillMethod::Horizontal, 0, true, 0.25f, {75, 610, 12.5f, 20}, {85, 20, 25, 40}},
      {"bottom half", FillMethod::Vertical, 0, false, 0.5f, {75, 620, 50, 10}, {10, 40, 100, 20}},
      {"top half", FillMethod::Vertical, 1, false, 0.5f, {75, 610, 50, 10}, {10, 20, 100, 20}},
      {"overfull", FillMethod::Horizontal, 0, false, 3.0f, {75, 610, 50, 20}, {10, 20, 100, 40}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    DrawCommand c = Quad({100, 100}, {50, 20});
    c.fill = k.fill;
    c.fillOrigin = k.origin;
    c.flipX = k.flipX;
    c.fillAmount = k.amount;
    SpriteBlit b = ComputeBlit(c, PICTURE, 720);
    ASSERT_TRUE(b.visible);
    ExpectRect(b.dest, k.dest.x, k.dest.y, k.dest.w, k.dest.h);
    ExpectRect(b.source, k.source.x, k.source.y, k.source.w, k.source.h);
    // Rotation stays about the whole quad's centre.
    EXPECT_FLOAT_EQ(b.dest.x + b.pivot.x, 100);
    // The quad's centre is 720 - 100 = 620 from the top. The pivot moves against the crop and can
    // fall outside the rectangle: for the right quarter its x is 100 - 112.5 = -12.5.
    EXPECT_FLOAT_EQ(b.dest.y + b.pivot.y, 620);
  }
}

TEST(SpriteGeometry, NothingShowsForAnEmptyFillOrQuad) {
  DrawCommand c = Quad({100, 100}, {50, 20});
  c.fill = FillMethod::Vertical;
  c.fillAmount = 0;
  EXPECT_FALSE(ComputeBlit(c, PICTURE, 720).visible);
  // A zero width or an empty picture leaves nothing to draw, and the scale between the two would
  // need a division by zero.
  EXPECT_FALSE(ComputeBlit(Quad({1, 1}, {0, 20}), PICTURE, 720).visible);
  EXPECT_FALSE(ComputeBlit(Quad({1, 1}, {5, 5}), SDL_Rect{0, 0, 0, 0}, 720).visible);
  c.fill = FillMethod::Radial360;
  EXPECT_TRUE(RadialFan(c, PICTURE, 200, 100, 720, {255, 255, 255, 255}).empty());
  // NaN fails every ordered comparison, so a bare test for amounts at or below zero would let it
  // through. The radial and the linear fill both have to treat it as empty.
  c.fillAmount = std::nanf("");
  EXPECT_TRUE(RadialFan(c, PICTURE, 200, 100, 720, {255, 255, 255, 255}).empty());
  c.fill = FillMethod::Horizontal;
  EXPECT_FALSE(ComputeBlit(c, PICTURE, 720).visible);

  DrawCommand broken = Quad({1, 1}, {5, 5});
  // This check covers the position, size and rotation of a command; each broken case below spoils
  // just one value.
  EXPECT_TRUE(HasFiniteGeometry(broken));
  broken.rotation = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(HasFiniteGeometry(broken));
  broken = Quad({std::nanf(""), 1}, {5, 5});
  EXPECT_FALSE(HasFiniteGeometry(broken));
}

TEST(SpriteGeometry, RadialFillSweepsClockwiseFromTheTop) {
  DrawCommand c = Quad({100, 100}, {40, 40});
  c.fill = FillMethod::Radial360;
  c.fillAmount = 0.25f;
  // The target is 200 high here, so the quad's centre at y 100 stays at 100 after the turn to y
  // down.
  std::vector<SDL_Vertex> fan = RadialFan(c, PICTURE, 200, 100, 200, {255, 0, 0, 128});
  // Each triangle lists its own three vertices, beginning at the centre. A quarter sweep crosses
  // one corner and so needs two triangles, or 6 vertices.
  ASSERT_EQ(fan.size(), 6u);  // top to the corner, corner to the right edge
  // The edge points may carry rounding from the sweep's angle, so they are compared loosely.
  auto near = [](SDL_FPoint p, float x, float y) { return std::fabs(p.x - x) < 1e-3f && std::fabs(p.y - y) < 1e-3f; };
  EXPECT_TRUE(near(fan[0].position, 100, 100));  // centre
  EXPECT_TRUE(near(fan[1].position, 100, 80));   // top middle (screen y down)
  EXPECT_TRUE(near(fan[2].position, 120, 80));   // top-right corner
  EXPECT_TRUE(near(fan[5].position, 120, 100));  // right middle
  // Texture: the picture's top middle and right middle, normalised to the page.
  EXPECT_TRUE(near(fan[1].tex_coord, (10 + 50) / 200.0f, 20 / 100.0f));
  // The right middle is texel (110, 40) on a page of 200 by 100, which gives (0.55, 0.4).
  EXPECT_TRUE(near(fan[5].tex_coord, (10 + 100) / 200.0f, (20 + 20) / 100.0f));
  // Vertex 3 opens the second triangle, so the colour has to reach past the first one.
  EXPECT_EQ(fan[3].color.a, 128);

  c.fillAmount = 1;
  // A full sweep is split at the four corners and starts and ends at the top middle: five
  // triangles, 15 vertices.
  EXPECT_EQ(RadialFan(c, PICTURE, 200, 100, 200, {}).size(), 15u);
  c.fillAmount = 0.25f;
  c.rotation = 90;  // the sweep turns with the quad: its start is now the left middle
  EXPECT_TRUE(near(RadialFan(c, PICTURE, 200, 100, 200, {})[1].position, 80, 100));
}

TEST(SpriteGeometry, TextIsAlignedInsideItsQuadAndCentredVertically) {
  DrawCommand c = Quad({200, 100}, {300, 60});
  c.kind = DrawCommand::Kind::Text;
  c.align = TextAlign::Left;
  // The quad spans x 50 to 350, so text 80 wide starts at 50, at 200 - 40 = 160 or at 350 - 80 =
  // 270. Its top is 620 - 30 / 2 = 605 for all three alignments.
  ExpectRect(TextDest(c, 80, 30, 720), 50, 605, 80, 30);
  c.align = TextAlign::Center;
  ExpectRect(TextDest(c, 80, 30, 720), 160, 605, 80, 30);
  c.align = TextAlign::Right;
  ExpectRect(TextDest(c, 80, 30, 720), 270, 605, 80, 30);
}

}  // namespace

// Linear filtering reads the texel on either side of a sample: a pixel whose sample lies less
// than half a texel inside the picture mixes in the transparent margin, so such a blit must
// stay blended even when its picture is opaque.
TEST(SpriteGeometry, OpaqueBlitsSampleInsideTheirPictureOrStayBlended) {
  // The distance from the picture's edge to the first pixel centre, in texels, decides. At 10.2
  // the centre 10.5 lies 0.3 * 64 / 20 = 0.96 texels in, which is enough; at 10.45 it is 0.16,
  // which is not. Exactly half a texel is refused too. Only pixels on the target count, so edges
  // that lie beyond it do no harm, and a blit wholly off the target passes.
  struct Case {
    const char* what;
    SDL_FRect dest;
    SDL_Rect source;
    double angle;
    bool inside;
  };
  const Case cases[] = {
      {"shrunk to a third, edges between pixel centres", {10.2f, 20.2f, 20, 20}, {0, 0, 64, 64}, 0, true},
      {"shrunk, first centre just past the edge", {10.45f, 20.2f, 20, 20}, {0, 0, 64, 64}, 0, false},
      {"one texel a pixel on pixel edges: samples on texel centres", {10, 20, 64, 64}, {0, 0, 64, 64}, 0, false},
      {"stretched: the edge pixels reach the margin", {10.2f, 20.2f, 300, 20}, {0, 0, 64, 64}, 0, false},
      {"stretched past the target on both sides", {-50, -50, 1380, 820}, {0, 0, 64, 64}, 0, true},
      {"stretched past the left only", {-50, 20.2f, 600, 20}, {0, 0, 64, 64}, 0, false},
      {"off the target altogether", {2000, 2000, 20, 20}, {0, 0, 64, 64}, 0, true},
      {"turned", {10.2f, 20.2f, 20, 20}, {0, 0, 64, 64}, 30, false},
  };
  for (const Case& c : cases) {
    // The blit is filled in by hand so that its edges fall exactly where the case puts them.
    SpriteBlit b;
    b.visible = true;
    b.dest = c.dest;
    b.source = c.source;
    b.angle = c.angle;
    EXPECT_EQ(SamplesInside(b, 1280, 720), c.inside) << c.what;
  }
  EXPECT_FALSE(SamplesInside(SpriteBlit{}, 1280, 720)) << "an invisible blit";
}

TEST(SpriteGeometry, ACoverTakesOnlyWhatLiesAPixelInsideIt) {
  SpriteBlit cover;
  cover.visible = true;
  cover.dest = {100, 100, 200, 100};
  // The four numbers are left, top, right and bottom. The cover spans 100 to 300 and 100 to 200,
  // and lying exactly one pixel inside is enough.
  EXPECT_TRUE(SurelyCovers(cover, 101, 101, 299, 199));
  EXPECT_FALSE(SurelyCovers(cover, 100.5, 101, 299, 199)) << "within a pixel of the left edge";
  EXPECT_FALSE(SurelyCovers(cover, 101, 101, 299, 199.5)) << "within a pixel of the bottom edge";
  cover.angle = 10;
  // The area lies well within the middle of the cover, but a turned cover is refused whatever lies
  // beneath it. A refusal only means that the hidden command is drawn as usual.
  EXPECT_FALSE(SurelyCovers(cover, 150, 130, 160, 140)) << "a turned cover";
}
