// The match scene's widgets at landscape, portrait and square window shapes: every rectangle on
// screen, and no two widgets a finger can press at the same time overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentChecks.h"
#include "platform/ads/AdLayout.h"
#include "platform/core/ContentError.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

struct Widget {
  std::string path;
  Rect rect;
  std::string layer;  // widgets of different layers are never pressed together
  bool pressable = false;
};

bool CoversScreen(const SceneObject& o) {
  const UiRect* r = o.GetComponent<UiRect>();
  return r && r->anchorMin == Vec2(0, 0) && r->anchorMax == Vec2(1, 1) && r->size == Vec2(0, 0) &&
         o.GetComponent<UiGraphic>();
}

// A full-screen panel with a picture (pause, game over, reward) is a layer of its own over the
// HUD and blocks what lies under it; everything else shares the HUD's layer.
void Collect(SceneObject& o, const std::string& path, const std::string& layer, std::vector<Widget>& out) {
  if (const UiRect* r = o.GetComponent<UiRect>()) {
    bool pressable = false;
    for (const Selectable* s : o.GetComponents<Selectable>()) pressable = pressable || s->interactable;
    out.push_back({path, r->ScreenRect(), layer, pressable});
  }
  for (SceneObject* c : o.Children()) Collect(*c, path + "/" + c->name, layer, out);
}

std::vector<Widget> Layout(SceneObject& canvas) {
  std::vector<Widget> out;
  for (SceneObject* c : canvas.Children())
    Collect(*c, "Canvas/" + c->name, CoversScreen(*c) ? c->name : "HUD", out);
  return out;
}

bool Inside(const Rect& r, float w, float h) {
  const float slack = 0.5f;
  return r.min.x >= -slack && r.min.y >= -slack && r.max.x <= w + slack && r.max.y <= h + slack;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(MatchLayout, EveryWidgetOnScreenAndNoPressableOverlapAtAnyShape) {
  test::TestWorld w;
  try {
    w.LoadScene("match");
  } catch (const ContentError& e) {
    FAIL() << e.what();
  }
  SceneObject* canvas = content::ByPath(w.World(), "Canvas");
  ASSERT_NE(canvas, nullptr);
  const struct {
    int w, h;
  } shapes[] = {{1280, 720}, {720, 1280}, {700, 700}, {1920, 1080}, {2560, 1080}, {1024, 768}, {480, 800}};
  for (auto s : shapes) {
    w.Input().SetScreenSize(s.w, s.h);
    std::string shape = std::to_string(s.w) + "x" + std::to_string(s.h);
    std::vector<Widget> widgets = Layout(*canvas);
    ASSERT_GT(widgets.size(), 20u);
    // The banner shows over the pause and game-over panels and takes presses there too.
    AdLayout ads = AdLayout::For(s.w, s.h);
    AdRect banner = ads.Banner(AdPosition::Bottom);
    Rect bannerRect = Rect::FromCenter(banner.center, banner.size);
    for (const char* layer : {"PausePanel", "GameOverPanel"}) widgets.push_back({"banner", bannerRect, layer, true});

    for (const Widget& a : widgets) {
      EXPECT_TRUE(Inside(a.rect, static_cast<float>(s.w), static_cast<float>(s.h)))
          << shape << ": " << a.path << " reaches " << a.rect.min.x << "," << a.rect.min.y << " to " << a.rect.max.x
          << "," << a.rect.max.y;
      if (!a.pressable) continue;
      for (const Widget& b : widgets) {
        if (&b < &a && b.pressable && b.layer == a.layer) {
          EXPECT_FALSE(Overlap(a.rect, b.rect)) << shape << ": " << a.path << " overlaps " << b.path;
        }
      }
    }
  }
}

}  // namespace
