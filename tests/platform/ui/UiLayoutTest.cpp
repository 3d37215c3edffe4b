// Widget rectangles: anchors, pivots and offsets of the 1280x720 reference, scaled by height.
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace platform;

namespace {

// Checks the screen rectangles that widgets work out from their anchors, pivot, offset, size and
// parent, with y pointing up. Sizes and offsets are in units of the 1280x720 reference and are
// multiplied by one scale, while anchors are fractions of the parent's rectangle. ScreenRect()
// follows a new screen size, inset or transform at once, so no test here steps a frame.
struct UiLayoutTest : ::testing::Test, test::UiFixture {};

void ExpectRect(const Rect& r, Rect want, const std::string& label) {
  EXPECT_NEAR(r.min.x, want.min.x, 1e-3) << label;
  EXPECT_NEAR(r.min.y, want.min.y, 1e-3) << label;
  EXPECT_NEAR(r.max.x, want.max.x, 1e-3) << label;
  EXPECT_NEAR(r.max.y, want.max.y, 1e-3) << label;
}

TEST_F(UiLayoutTest, PlacesWidgetsAtEachScreenSize) {
  UiRect* centred = Widget("centred", canvas, {100, 50}, {200, 100});
  UiRect* corner = Widget("corner", canvas, {-10, -10}, {100, 50});
  // Anchored and pivoted at the top right, so the offset is a margin: at 1280x720 the far corner
  // is (1270, 710), and 100 x 50 back from it is (1170, 660).
  corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
  UiRect* strip = Widget("strip", canvas, {0, 0}, {-40, 0});
  // With the anchors apart, size is added to the span between them: 1280 - 40 = 1240 wide, centred
  // as 20 to 1260, and a quarter of 720 high.
  strip->anchorMin = {0, 0};
  strip->anchorMax = {1, 0.25f};
  UiRect* inner = Widget("inner", &centred->Object(), {0, 0}, {50, 50});
  // Sits on the lower left corner of its parent, not of the screen, so its min equals that of
  // centred in each row.
  inner->anchorMin = inner->anchorMax = inner->pivot = {0, 0};

  const struct {
    int w, h;
    Rect centred, corner, strip, inner;
  } cases[] = {
      {1280, 720, {{640, 360}, {840, 460}}, {{1170, 660}, {1270, 710}}, {{20, 0}, {1260, 180}},
       {{640, 360}, {690, 410}}},
      {640, 360, {{320, 180}, {420, 230}}, {{585, 330}, {635, 355}}, {{10, 0}, {630, 90}}, {{320, 180}, {345, 205}}},
      {1920, 1080, {{960, 540}, {1260, 690}}, {{1755, 990}, {1905, 1065}}, {{30, 0}, {1890, 270}},
       {{960, 540}, {1035, 615}}},
      // A wider screen of the same height keeps sizes and moves with the anchors.
      {1600, 720, {{800, 360}, {1000, 460}}, {{1490, 660}, {1590, 710}}, {{20, 0}, {1580, 180}},
       {{800, 360}, {850, 410}}},
  };
  for (auto& c : cases) {
    tw.Input().SetScreenSize(c.w, c.h);
    std::string label = std::to_string(c.w) + "x" + std::to_string(c.h);
    ExpectRect(centred->ScreenRect(), c.centred, label + " centred");
    ExpectRect(corner->ScreenRect(), c.corner, label + " corner");
    ExpectRect(strip->ScreenRect(), c.strip, label + " strip");
    ExpectRect(inner->ScreenRect(), c.inner, label + " inner");
    ExpectRect(canvas->GetComponent<UiRect>()->ScreenRect(),
               {{0, 0}, {static_cast<float>(c.w), static_cast<float>(c.h)}}, label + " canvas");
  }
}

// Narrower than 16:9, widgets scale with the width instead (of the upright 720x1280 reference on
// a portrait screen), so a layout that fits the reference fits every shape; insets move the
// canvas (and every anchor) off the unsafe edges.
TEST_F(UiLayoutTest, FitsTheReferenceInsideTheSafeAreaOfAnyShape) {
  UiRect* corner = Widget("corner", canvas, {-10, -10}, {100, 50});
  corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
  UiRect* left = Widget("left", canvas, {20, 0}, {200, 100});
  left->anchorMin = left->anchorMax = left->pivot = {0, 0.5f};
  const struct {
    int w, h;
    Input::SafeInsets insets;
    float scale;
    Rect canvas, corner, left;
  } cases[] = {
      // Upright, the reference stands upright too: 720x1280 fits this window at its own size.
      {720, 1280, {}, 1, {{0, 0}, {720, 1280}}, {{610, 1220}, {710, 1270}}, {{20, 590}, {220, 690}}},
      {390, 844, {}, 390.0f / 720, {{0, 0}, {390, 844}}, {{330.41666f, 811.5f}, {384.58334f, 838.58334f}},
       {{10.833333f, 394.91666f}, {119.16667f, 449.08334f}}},
      {700, 700, {}, 700.0f / 1280, {{0, 0}, {700, 700}}, {{639.84375f, 667.1875f}, {694.53125f, 694.53125f}},
       {{10.9375f, 322.65625f}, {120.3125f, 377.34375f}}},
      // A notch of 80 pixels on the left and a bar of 40 at the top of a 1440x760 landscape.
      {1440, 760, {80, 0, 0, 40}, 1, {{80, 0}, {1440, 720}}, {{1330, 660}, {1430, 710}}, {{100, 310}, {300, 410}}},
  };
  for (auto& c : cases) {
    tw.Input().SetScreenSize(c.w, c.h);
    tw.Input().SetSafeInsets(c.insets);
    std::string label = std::to_string(c.w) + "x" + std::to_string(c.h);
    EXPECT_FLOAT_EQ(UiRect::UiScale(tw.World()), c.scale) << label;
    ExpectRect(canvas->GetComponent<UiRect>()->ScreenRect(), c.canvas, label + " canvas");
    ExpectRect(corner->ScreenRect(), c.corner, label + " corner");
    ExpectRect(left->ScreenRect(), c.left, label + " left");
  }
  tw.Input().SetSafeInsets({1e9f, -5, NAN, 0});  // nonsense insets never empty the canvas
  Rect r = canvas->GetComponent<UiRect>()->ScreenRect();
  EXPECT_GT(r.Size().x, 0);
  EXPECT_EQ(r.min.y, 0);
}

TEST_F(UiLayoutTest, ScaleGrowsAboutThePivotAndCarriesChildren) {
  UiRect* box = Widget("box", canvas, {0, 0}, {200, 100});
  UiRect* inner = Widget("inner", &box->Object(), {10, 0}, {50, 50});
  inner->anchorMin = inner->anchorMax = inner->pivot = {0, 0};
  // About the centre pivot (640, 360), 200 x 100 becomes 400 x 200, from (440, 260). The child's
  // offset and size double too: 440 + 10 * 2 = 460, and 50 becomes 100.
  box->Object().transform.SetLocalScale({2, 2, 1});
  ExpectRect(box->ScreenRect(), {{440, 260}, {840, 460}}, "box");
  ExpectRect(inner->ScreenRect(), {{460, 260}, {560, 360}}, "inner");
}

TEST_F(UiLayoutTest, ObjectsWithoutARectAreSkippedOnTheWayUp) {
  UiRect* box = Widget("box", canvas, {0, 0}, {200, 100});
  // Has no UiRect, so inner must take box as the parent that its anchors refer to.
  SceneObject* group = tw.Create("group", &box->Object());
  UiRect* inner = Widget("inner", group, {0, 0}, {0, 0});
  inner->anchorMin = {0, 0};
  inner->anchorMax = {1, 1};
  ExpectRect(inner->ScreenRect(), box->ScreenRect(), "inner fills box");
}

TEST_F(UiLayoutTest, OversizedNegativeSizeCollapsesToNothing) {
  // The anchors meet in one point here, leaving no span for -300 to shrink; the width must stop at
  // 0 and not turn the rectangle inside out.
  UiRect* r = Widget("r", canvas, {0, 0}, {-300, 20});
  EXPECT_EQ(r->ScreenRect().Size().x, 0);
}

}  // namespace
