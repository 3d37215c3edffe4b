// Every text of every shipped scene, laid out with the game's font at each window shape, stays
// inside the panel (the nearest picture behind it) that holds it, and on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "platform/render/DrawList.h"
#include "platform/render/sdl/SpriteGeometry.h"
#include "platform/render/sdl/TextRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// The nearest ancestor with a picture: the card or button a text is written on.
const SceneObject* PanelOf(const SceneObject& text) {
  // The search starts at the parent, so a picture on the text's own object does not count as its
  // panel. A picture without a UiRect is passed over, because the caller reads the panel's
  // rectangle from that component.
  for (const SceneObject* p = text.Parent(); p; p = p->Parent())
    if (p->GetComponent<Image>() && p->GetComponent<UiRect>()) return p;
  // With no picture up to the root, the caller measures against the whole window.
  return nullptr;
}

TEST(TextLayout, EveryTextStaysInsideItsPanelAtEveryShape) {
  TextRenderer font;
  const struct {
    int w, h;
  } shapes[] = {{1280, 720}, {720, 1280}, {700, 700}, {1920, 1080}, {480, 800}};
  for (const std::string& scene : SceneManager::BuildScenes()) {
    SCOPED_TRACE(scene);
    Settings settings;
    settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    // Only a pointer is handed over, so the settings are declared outside the inner block and
    // outlive the world that runs with them.
    Settings::Use(&settings);
    {
      test::TestWorld tw;
      game::InstallServicesHook(tw.World());
      tw.LoadScene(scene);
      tw.Step(2);
      for (auto s : shapes) {
        tw.Input().SetScreenSize(s.w, s.h);
        const std::string shape = std::to_string(s.w) + "x" + std::to_string(s.h);
        const float uiScale = UiRect::UiScale(tw.World());
        int checked = 0;
        // A std::function, so that the lambda can call itself for the children. It does not ask
        // whether an object is active, and a failed ASSERT inside leaves only the current call:
        // that object's children are skipped, its siblings still visited.
        std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
          const Text* text = o.GetComponent<Text>();
          const UiRect* rect = o.GetComponent<UiRect>();
          if (text && rect && !text->text.empty()) {
            DrawList list;
            const UiRect::Placed placed = rect->Place();
            text->AppendCommand(placed.rect, 0, {uiScale, uiScale * placed.textScale}, list);
            const DrawCommand& c = list.commands.front();
            const TextRenderer::Style style = TextRenderer::StyleOf(c);
            SurfacePtr picture = font.Render(c.text, style);
            ASSERT_TRUE(picture) << o.Path();
            SDL_FRect dest = TextDest(c, picture->w, picture->h, static_cast<float>(s.h));
            // The drawn rectangle counts y down from the top, the layout's up from the bottom. In
            // a window 720 high, a text drawn at y 100 with height 40 spans 580 to 620 here.
            Rect drawn{{dest.x, static_cast<float>(s.h) - dest.y - dest.h},
                       {dest.x + dest.w, static_cast<float>(s.h) - dest.y}};
            const SceneObject* panel = PanelOf(o);
            Rect bounds = panel ? panel->GetComponent<UiRect>()->ScreenRect()
                                : Rect{{0, 0}, {static_cast<float>(s.w), static_cast<float>(s.h)}};
            const float slack = 1;
            // A caption set beside its button (under a round icon, over a health bar) is placed
            // outside that picture on purpose; then the screen holds it.
            Rect laid = placed.rect;
            // The laid-out rectangle, not the drawn one, chooses the bounds. With a panel from 100
            // to 300 across and a text laid out in exactly that, glyphs drawn from 90 to 310 still
            // fail against the panel, although the screen would hold them.
            if (laid.min.x < bounds.min.x - slack || laid.max.x > bounds.max.x + slack ||
                laid.min.y < bounds.min.y - slack || laid.max.y > bounds.max.y + slack) {
              // Cleared so that the failure message names the screen as well.
              panel = nullptr;
              bounds = Rect{{0, 0}, {static_cast<float>(s.w), static_cast<float>(s.h)}};
            }
            EXPECT_TRUE(drawn.min.x >= bounds.min.x - slack && drawn.max.x <= bounds.max.x + slack &&
                        drawn.min.y >= bounds.min.y - slack && drawn.max.y <= bounds.max.y + slack)
                << shape << ": " << o.Path() << " is drawn from " << drawn.min.x << "," << drawn.min.y << " to "
                << drawn.max.x << "," << drawn.max.y << ", laid out in " << laid.min.x << "," << laid.min.y << " to " << laid.max.x << "," << laid.max.y << ", outside " << (panel ? panel->Path() : "the screen")
                << " (" << bounds.min.x << "," << bounds.min.y << " to " << bounds.max.x << "," << bounds.max.y
                << ")";
            ++checked;
          }
          for (SceneObject* child : o.Children()) walk(*child);
        };
        for (SceneObject* root : tw.World().Roots())
          if (!root->IsDestroyed()) walk(*root);
        // Without this, a scene where the walk found no text would pass unchecked.
        EXPECT_GT(checked, 0) << shape;
      }
    }
    // Done after the inner block has destroyed the world, and before the settings object itself
    // goes at the end of the pass.
    Settings::Use(nullptr);
  }
}

}  // namespace
