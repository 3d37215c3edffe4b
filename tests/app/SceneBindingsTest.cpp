// Every button and switch of every shipped scene still reaches a live target when that scene is
// loaded a second time, after the services its first load brought have become the run's.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameRegistry.h"
#include "platform/core/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "support/TestWorld.h"

using platform::SceneObject;

namespace {

bool TakesOperation(const SceneObject& o, const std::string& name) {
  for (auto& c : o.Components())
    if (c->Class() && c->Class()->FindOperation(name)) return true;
  return false;
}

// Each binding whose target is gone or no longer takes the operation, by widget path.
std::vector<std::string> StaleBindings(platform::World& world) {
  std::vector<std::string> stale;
  auto check = [&](const SceneObject& widget, const std::vector<platform::UiBinding>& bindings) {
    for (const platform::UiBinding& b : bindings) {
      SceneObject* target = b.target.Get();
      if (!target || target->IsDestroyed() || !TakesOperation(*target, b.operation))
        stale.push_back(widget.Path() + " -> " + b.operation);
    }
  };
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    if (o.IsDestroyed()) return;
    for (platform::Button* button : o.GetComponents<platform::Button>()) check(o, button->onClick);
    for (platform::Toggle* toggle : o.GetComponents<platform::Toggle>()) check(o, toggle->onValueChanged);
    for (SceneObject* c : o.Children()) walk(*c);
  };
  for (SceneObject* r : world.Roots()) walk(*r);
  return stale;
}

int CountWidgets(platform::World& world) {
  int n = 0;
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    n += static_cast<int>(o.GetComponents<platform::Button>().size() + o.GetComponents<platform::Toggle>().size());
    for (SceneObject* c : o.Children()) walk(*c);
  };
  for (SceneObject* r : world.Roots()) walk(*r);
  return n;
}

TEST(SceneBindings, EveryWidgetOfEveryShippedSceneReachesItsTargetOnASecondVisit) {
  const std::vector<std::string>& scenes = platform::SceneManager::BuildScenes();
  ASSERT_FALSE(scenes.empty());
  for (const std::string& scene : scenes) {
    // The way back goes through another shipped scene, so the second visit's copies of the
    // services give way to the first ones.
    const std::string& between = scene == scenes.front() ? scenes.back() : scenes.front();
    SCOPED_TRACE(scene + ", then " + between + ", then " + scene + " again");
    platform::Settings settings;
    settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    platform::Settings::Use(&settings);
    {
      test::TestWorld tw;
      game::InstallServicesHook(tw.World());
      for (const std::string& load : {scene, between, scene}) {
        tw.LoadScene(load);
        tw.Step(2);
      }
      EXPECT_GT(CountWidgets(tw.World()), 0);
      for (const std::string& s : StaleBindings(tw.World())) ADD_FAILURE() << "stale binding: " << s;
    }
    platform::Settings::Use(nullptr);
  }
}

}  // namespace
