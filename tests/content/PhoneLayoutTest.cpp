// Every screen's widgets at phone shapes (portrait and landscape, with and without a notch) and
// the desktop's portrait windows, read from the laid-out rectangles: a control a finger presses
// is at least 44x44 px (the window's pixels standing for a phone's CSS pixels), no two of one
// layer overlap, text is at least 12 px, and both lie inside the safe area. The table of
// scenes by shapes is printed with each cell's smallest control and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "content/ContentChecks.h"
#include "platform/ads/AdLayout.h"
#include "platform/core/ContentError.h"
#include "platform/render/ScreenSize.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"
#include "support/TestWorld.h"

using namespace platform;

namespace phone_layout {

constexpr float MIN_PRESS = 44, MIN_TEXT = 12;

struct Shape {
  const char* name;
  int w, h;
  Input::SafeInsets insets;
};

const Shape SHAPES[] = {
    {"360x800", 360, 800, {}},
    {"390x844", 390, 844, {}},
    {"412x915", 412, 915, {}},
    {"800x360", 800, 360, {}},
    {"844x390", 844, 390, {}},
    {"915x412", 915, 412, {}},
    {"390x844 notch", 390, 844, {0, 34, 0, 47}},
    {"844x390 notch", 844, 390, {47, 21, 47, 0}},
    {"720x1280", 720, 1280, {}},
    {"600x960", 600, 960, {}},
    {"1280x720", 1280, 720, {}},
};

struct Widget {
  std::string path;
  Rect rect;
  std::string layer;
  bool pressable = false;
  float textPx = 0;  // 0: no text
};

// A panel hidden when the scene loads is shown over the rest, a layer of its own; the rest share
// the screen's. A press goes to the topmost widget, so a control over its own panel is fine.
void Collect(const World& world, SceneObject& o, const std::string& path, const std::string& layer,
             std::vector<Widget>& out) {
  if (const UiRect* r = o.GetComponent<UiRect>()) {
    Widget w{path, r->ScreenRect(), layer};
    for (const Selectable* s : o.GetComponents<Selectable>()) w.pressable = w.pressable || s->interactable;
    float ui = UiRect::UiScale(world);
    if (const Text* t = o.GetComponent<Text>()) w.textPx = t->PixelSize({ui, ui * r->Place().textScale});
    out.push_back(w);
  }
  for (SceneObject* c : o.Children()) Collect(world, *c, path + "/" + c->name, layer, out);
}

bool Inside(const Rect& r, const Rect& area) {
  const float slack = 0.5f;
  return r.min.x >= area.min.x - slack && r.min.y >= area.min.y - slack && r.max.x <= area.max.x + slack &&
         r.max.y <= area.max.y + slack;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class PhoneLayout : public testing::TestWithParam<const char*> {};

TEST_P(PhoneLayout, ControlsTextAndSafeAreaAtEveryShape) {
  test::TestWorld w;
  try {
    w.LoadScene(GetParam());
  } catch (const ContentError& e) {
    FAIL() << e.what();
  }
  SceneObject* canvas = content::ByPath(w.World(), "Canvas");
  ASSERT_NE(canvas, nullptr);
  std::printf("%-10s %-15s %14s %10s\n", GetParam(), "shape", "least control", "least text");
  for (const Shape& s : SHAPES) {
    w.Input().SetScreenSize(s.w, s.h);
    w.Input().SetSafeInsets(s.insets);
    Rect safe = ScreenSize::Of(w.World()).safe;
    std::vector<Widget> widgets;
    for (SceneObject* c : canvas->Children())
      Collect(w.World(), *c, "Canvas/" + c->name, c->ActiveSelf() ? "screen" : c->name, widgets);
    // The house banner stands over every screen but the tutorial's and takes presses there; a
    // panel that is pressed anywhere (to go on) is pressed around it.
    AdRect banner = AdLayout::For(w.World()).Banner(AdPosition::Bottom);
    std::vector<std::string> layers;
    for (Widget& x : widgets) {
      if (std::find(layers.begin(), layers.end(), x.layer) == layers.end()) layers.push_back(x.layer);
      if (x.rect.Size().x >= safe.Size().x - 1 && x.rect.Size().y >= safe.Size().y - 1) x.layer += " (whole screen)";
    }
    bool hasBanner = std::string(GetParam()) != "tutorial";
    Rect bannerRect = Rect::FromCenter(banner.center, banner.size);
    if (hasBanner) {
      for (const std::string& layer : layers)
        widgets.push_back({"banner", bannerRect, layer, true});
    }
    float leastControl = 1e9f, leastText = 1e9f;
    for (const Widget& a : widgets) {
      std::string at = std::string(s.name) + ": " + a.path;
      // Controls and text must be reachable and readable; art may bleed off the edges.
      if (a.pressable || a.textPx > 0) {
        EXPECT_TRUE(Inside(a.rect, safe)) << at << " reaches " << a.rect.min.x << "," << a.rect.min.y << " to "
                                        << a.rect.max.x << "," << a.rect.max.y;
      }
      if (a.textPx > 0) {
        leastText = std::min(leastText, a.textPx);
        EXPECT_GE(a.textPx, MIN_TEXT) << at << " text";
        // The banner would hide it: the screen's own text keeps above it.
        if (hasBanner && a.layer == "screen") {
          EXPECT_FALSE(Overlap(a.rect, bannerRect)) << at << " lies under the banner";
        }
      }
      if (!a.pressable) continue;
      Vec2 size = a.rect.Size();
      leastControl = std::min({leastControl, size.x, size.y});
      EXPECT_GE(std::min(size.x, size.y), MIN_PRESS) << at << " is " << size.x << "x" << size.y;
      for (const Widget& b : widgets) {
        if (&b < &a && b.pressable && b.layer == a.layer && a.path.rfind(b.path + "/", 0) != 0) {
          EXPECT_FALSE(Overlap(a.rect, b.rect)) << at << " overlaps " << b.path;
        }
      }
    }
    std::printf("%-10s %-15s %11.0f px %7.1f px\n", "", s.name, leastControl, leastText);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PhoneLayout, testing::Values("menu", "match", "tutorial", "kit-minion"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace phone_layout
