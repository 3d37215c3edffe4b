// Programmer mistakes at the runtime's entry points stop the program with a message naming the
// broken contract; process-wide services set for a run are undone however the run ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/app/App.h"
#include "platform/core/Clock.h"
#include "platform/core/ContentError.h"
#include "platform/core/Script.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Settings.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

class NeverRegistered : public Script {};

class UnregisteredBase : public Script {};
class DerivedFirst : public UnregisteredBase {
 public:
  static void Describe(ClassInfo<DerivedFirst>& c) { c.Base<UnregisteredBase>(); }
};

struct Contracts : ::testing::Test {
  Contracts() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Contracts, DereferencingAnEmptyRefStops) {
  EXPECT_DEATH(
      {
        Ref<SceneObject> never;
        (void)never->name;
      },
      "dereferenced an empty Ref");
  EXPECT_DEATH(
      {
        test::TestWorld tw;
        Ref<SceneObject> gone(tw.Create("Gone"));
        tw.World().Destroy(gone.Get());
        tw.Step();
        (void)(*gone).name;
      },
      "dereferenced an empty Ref");
}

TEST_F(Contracts, TheCurrentWorldIsAskedForWhenThereIsNone) {
  EXPECT_DEATH(
      {
        { World passing; }  // gone again: none is current
        (void)World::Current();
      },
      "World::Current\\(\\) with no world");
}

TEST_F(Contracts, ABaseClassMustBeRegisteredBeforeItsDerivedOne) {
  EXPECT_DEATH(Registry::Global().Register<DerivedFirst>("DerivedFirst"), "must be registered before it");
}

TEST_F(Contracts, AComponentTypeMustBeRegisteredBeforeItIsAdded) {
  EXPECT_DEATH(
      {
        test::TestWorld tw;
        tw.Create("Holder")->AddComponent<NeverRegistered>();
      },
      "was never registered");
}

// A run that ends on a bad data file leaves no service pointing into its finished stack frame.
TEST(RunServices, AreUndoneWhenARunEndsOnAContentError) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("strikebar-contracts-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "broken.json") << "{\"objects\": [ {\"name\": 7} ]}";
  std::string scene = (dir / "broken.json").string(), data = (dir / "data").string();
  const char* argv[] = {"strikebar", "--headless", "--scene", scene.c_str(), "--data-dir", data.c_str()};
  int rc = RunApp(6, const_cast<char**>(argv), GameHooks{});
  EXPECT_EQ(rc, EXIT_CONTENT_ERROR);
  // The run's clock read its world's frames; the system clock is back.
  auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  EXPECT_NEAR(static_cast<double>(Clock::UtcNow().unixSeconds), static_cast<double>(now.count()), 5.0);
  // The run's settings and store are gone; the defaults answer.
  EXPECT_FALSE(Prefs::HasKey("Coin"));
  Prefs::SetInt("Coin", 1);
  EXPECT_EQ(Prefs::GetInt("Coin"), 1);
  Prefs::DeleteKey("Coin");
  (void)Settings::Current().GetBool("devKeys", false);
  fs::remove_all(dir);
}

}  // namespace
