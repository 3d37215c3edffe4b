// Every scene and template the game ships loads without a single error.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/ContentError.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

// Loads each scene file in the assets and steps it two frames, then fetches each template by name
// from the global library. Scenes must neither throw nor log errors; templates must not throw.
TEST(ShippedContent, EverySceneAndTemplateLoadsCleanly) {
  test::TestWorld tw;
  std::string assets = test::TestWorld::AssetsDir();
  int scenes = 0;
  for (auto& e : fs::directory_iterator(assets + "/scenes")) {
    if (e.path().extension() != ".json") continue;
    // Errors are counted per scene, so one bad scene does not fail the next.
    platform::Log::Clear();
    EXPECT_NO_THROW(tw.LoadScene(e.path().stem().string())) << e.path();
    tw.Step(2);
    EXPECT_EQ(platform::Log::ErrorCount(), 0) << e.path();
    ++scenes;
  }
  // Without this an empty directory would pass.
  EXPECT_GE(scenes, 3);
  std::string root = assets + "/templates";
  ASSERT_TRUE(fs::exists(root)) << root;
  for (auto& e : fs::recursive_directory_iterator(root)) {
    if (e.path().extension() != ".json") continue;
    std::string name = fs::relative(e.path(), root).replace_extension().string();
    EXPECT_NO_THROW(platform::TemplateLibrary::Global().Get(name)) << name;
  }
}
