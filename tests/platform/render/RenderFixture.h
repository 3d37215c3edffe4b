// Test helper: a headless world with a camera at the origin and quick sprite objects.
#pragma once

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace test {

// Gives a test its own world with a camera already in it, so a draw list can be built at once. The
// constructor adds that camera before the test body runs. Sprite places an object and hands back
// its renderer, whose fields the test may still change before drawing.
struct RenderFixture {
  TestWorld tw;
  platform::Camera* camera = nullptr;

  RenderFixture() {
    platform::SceneObject* cam = tw.Create("Main Camera");
    camera = cam->AddComponent<platform::Camera>();
  }
  platform::RenderSystem& Render() { return *tw.World().GetSystem<platform::RenderSystem>(); }

  platform::SpriteRenderer* Sprite(const std::string& name, platform::Vec3 position = {},
                                   const std::string& sprite = "box") {
    platform::SceneObject* o = tw.Create(name);
    o->transform.SetPosition(position);
    auto* r = o->AddComponent<platform::SpriteRenderer>();
    r->sprite = sprite;
    return r;
  }
};

}  // namespace test
