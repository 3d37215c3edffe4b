// The portrait arrangement: a PortraitRect's fields replace the UiRect's only on a portrait
// screen, a fitted card carries its children and text along, a grid re-flows its children, and
// controls and text keep a finger's and an eye's least size whatever the layout says.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/PortraitRect.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace portrait_rect_test {

struct PortraitRectTest : ::testing::Test, test::UiFixture {};

void ExpectPlaced(const Rect& r, Rect want, const std::string& label) {
  EXPECT_NEAR(r.min.x, want.min.x, 1e-3) << label;
  EXPECT_NEAR(r.min.y, want.min.y, 1e-3) << label;
  EXPECT_NEAR(r.max.x, want.max.x, 1e-3) << label;
  EXPECT_NEAR(r.max.y, want.max.y, 1e-3) << label;
}

TEST_F(PortraitRectTest, ReplacesOnlyTheGivenFieldsAndOnlyUpright) {
  UiRect* w = Widget("w", canvas, {300, 0}, {200, 100});
  auto* p = w->Object().AddComponent<PortraitRect>();
  p->anchoredPosition = {0, 400};
  tw.Input().SetScreenSize(1280, 720);
  ExpectPlaced(w->ScreenRect(), {{840, 310}, {1040, 410}}, "landscape keeps the UiRect");
  tw.Input().SetScreenSize(720, 1280);
  ExpectPlaced(w->ScreenRect(), {{260, 990}, {460, 1090}}, "portrait moves, keeps the size");
  // Upright by the safe area: a landscape window with huge side insets is laid out upright.
  tw.Input().SetScreenSize(1280, 720);
  tw.Input().SetSafeInsets({400, 0, 400, 0});
  float k = 720.0f / 1280;  // the upright reference's height fits the 480x720 safe area
  ExpectPlaced(w->ScreenRect(), Rect::FromCenter({640, 360 + 400 * k}, Vec2{200, 100} * k), "portrait safe area");
}

TEST_F(PortraitRectTest, FitScalesTheCardWithItsChildrenAndText) {
  UiRect* card = Widget("card", canvas, {0, 0}, {900, 400});
  card->Object().AddComponent<PortraitRect>()->fitWidth = 30;
  UiRect* label = Widget("label", &card->Object(), {100, 0}, {200, 50});
  auto* text = label->Object().AddComponent<Text>();
  text->fontSize = 40;
  tw.Input().SetScreenSize(720, 1280);
  float k = (720.0f - 60) / 900;  // too wide: shrinks to the width less the margins
  ExpectPlaced(card->ScreenRect(), Rect::FromCenter({360, 640}, Vec2{900, 400} * k), "card");
  ExpectPlaced(label->ScreenRect(), Rect::FromCenter({360 + 100 * k, 640}, Vec2{200, 50} * k), "label");
  EXPECT_NEAR(label->Place().textScale, k, 1e-5);
  EXPECT_NEAR(text->PixelSize({1, k}), 40 * k, 1e-4);
  card->size = {300, 200};  // narrow: grows to the width
  EXPECT_NEAR(card->ScreenRect().Size().x, 660, 1e-3);
  tw.Input().SetScreenSize(1280, 720);
  ExpectPlaced(card->ScreenRect(), Rect::FromCenter({640, 360}, {300, 200}), "landscape is not fitted");
  EXPECT_EQ(label->Place().textScale, 1);
}

TEST_F(PortraitRectTest, GridFlowsTheChildrenInRowsDownward) {
  UiRect* grid = Widget("grid", canvas, {0, 0}, {0, 0});
  auto* g = grid->Object().AddComponent<PortraitRect>();
  g->gridColumns = 3;
  g->gridStride = {100, 120};
  std::vector<UiRect*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Widget("c" + std::to_string(i), &grid->Object(), {i * 500.0f, 0}, {80, 80}));
  tw.Input().SetScreenSize(720, 1280);
  const Vec2 want[] = {{260, 700}, {360, 700}, {460, 700}, {310, 580}, {410, 580}};
  for (int i = 0; i < 5; ++i) ExpectPlaced(cells[i]->ScreenRect(), Rect::FromCenter(want[i], {80, 80}), "cell " + std::to_string(i));
  tw.Input().SetScreenSize(1280, 720);
  ExpectPlaced(cells[1]->ScreenRect(), Rect::FromCenter({1140, 360}, {80, 80}), "landscape keeps the scene's place");
}

TEST_F(PortraitRectTest, ControlsAndTextNeverFallBelowTheirLeastSize) {
  UiRect* plus = Widget("plus", canvas, {0, 0}, {40, 30});
  plus->pivot = {1, 0.5f};
  plus->Object().AddComponent<Button>();
  UiRect* deco = Widget("deco", canvas, {0, 0}, {40, 30});
  tw.Input().SetScreenSize(360, 800);  // 0.5 px a reference pixel
  float least = UiRect::MIN_CONTROL * 0.5f;
  ExpectPlaced(plus->ScreenRect(), {{180 - least, 400 - least / 2}, {180, 400 + least / 2}}, "control grows about its pivot");
  ExpectPlaced(deco->ScreenRect(), Rect::FromCenter({180, 400}, {20, 15}), "a picture keeps its size");
  // A wrapping label breaks its lines at its rectangle's width; others only at line breaks.
  UiRect* note = Widget("note", canvas, {0, 0}, {300, 40});
  auto* words = note->Object().AddComponent<Text>();
  words->text = "a note longer than its rectangle";
  words->wrap = true;
  UiRect* plain = Widget("plain", canvas, {0, 200}, {300, 40});
  plain->Object().AddComponent<Text>()->text = "a label";
  float wrapWidth = -1, plainWrap = -1;
  for (const DrawCommand& c : Build().commands) {
    if (c.text == words->text) wrapWidth = c.wrapWidth;
    if (c.text == "a label") plainWrap = c.wrapWidth;
  }
  EXPECT_FLOAT_EQ(wrapWidth, 150);
  EXPECT_FLOAT_EQ(plainWrap, 0);
  Text t;
  t.fontSize = 18;
  EXPECT_FLOAT_EQ(t.PixelSize({0.5f, 0.5f}), 12);
  t.fontSize = 40;
  EXPECT_FLOAT_EQ(t.PixelSize({0.5f, 0.5f}), 20);
}

}  // namespace portrait_rect_test
