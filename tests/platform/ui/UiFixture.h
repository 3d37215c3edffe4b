// Test helper: a headless world with a screen-sized canvas and quick widget objects.
#pragma once

#include <string>

#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace test {

// Gives a test a world with one canvas at sort order 0 and short ways to add widgets and read the
// results. Widgets start centred on their parent, offset by position, and a test moves their
// anchors or pivot afterwards.
struct UiFixture {
  TestWorld tw;
  platform::SceneObject* canvas = nullptr;

  UiFixture() { canvas = Canvas("Canvas"); }

  platform::SceneObject* Canvas(const std::string& name, int sortOrder = 0) {
    platform::SceneObject* o = tw.Create(name);
    o->AddComponent<platform::UiRect>();
    o->AddComponent<platform::Canvas>()->sortOrder = sortOrder;
    return o;
  }
  platform::UiRect* Widget(const std::string& name, platform::SceneObject* parent, platform::Vec2 position,
                           platform::Vec2 size) {
    platform::SceneObject* o = tw.Create(name, parent);
    auto* r = o->AddComponent<platform::UiRect>();
    r->anchoredPosition = position;
    r->size = size;
    return r;
  }
  platform::UiSystem& Ui() { return *tw.World().GetSystem<platform::UiSystem>(); }
  // Passes on a reference, not a copy, so finish reading one result before asking for the next.
  const platform::DrawList& Build() { return tw.World().GetSystem<platform::RenderSystem>()->BuildDrawList(); }
};

}  // namespace test
