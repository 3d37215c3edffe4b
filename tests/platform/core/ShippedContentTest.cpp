// Every scene and template the game ships loads without a single error.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/ContentError.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TreeBuilder.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {
// Loads the scenes and templates under the assets directory one by one and expects no error.
// Scenes go through a TestWorld, where CountObjects walks down from the roots to hold their size
// against the load cap; templates go through TemplateLibrary::Get.
size_t CountObjects(const platform::SceneObject& o) {
  size_t n = 1;
  for (const platform::SceneObject* c : o.Children()) n += CountObjects(*c);
  return n;
}
}  // namespace

TEST(ShippedContent, EverySceneAndTemplateLoadsCleanly) {
  test::TestWorld tw;
  std::string assets = test::TestWorld::AssetsDir();
  int scenes = 0;
  for (auto& e : fs::directory_iterator(assets + "/scenes")) {
    if (e.path().extension() != ".json") continue;
    // Errors logged by one scene must not count against the next.
    platform::Log::Clear();
    EXPECT_NO_THROW(tw.LoadScene(e.path().stem().string())) << e.path();
    // The cap on one load's objects stays far above what the game needs.
    size_t objects = 0;
    for (const platform::SceneObject* r : tw.World().Roots()) objects += CountObjects(*r);
    EXPECT_LT(objects, static_cast<size_t>(platform::MAX_OBJECTS_PER_LOAD / 10)) << e.path();
    // Two frames let scripts run, so errors they log count as well.
    tw.Step(2);
    EXPECT_EQ(platform::Log::ErrorCount(), 0) << e.path();
    ++scenes;
  }
  // Without a minimum, an empty directory would pass.
  EXPECT_GE(scenes, 3);
  std::string root = assets + "/templates";
  ASSERT_TRUE(fs::exists(root)) << root;
  for (auto& e : fs::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".json") continue;
    // A file fx/Spark.json under the root is asked for as "fx/Spark".
    std::string name = fs::relative(e.path(), root).replace_extension().string();
    EXPECT_NO_THROW(platform::TemplateLibrary::Global().Get(name)) << name;
  }
}
