// Programmer mistakes at the runtime's entry points stop the program with a message naming the
// broken contract; process-wide services set for a run are undone however the run ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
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
class Plain : public Script {};
class OtherPlain : public Script {};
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

// Every entry that takes an object trusts it to be of the world it is called on: one of another
// world would be linked into lists that world frees.
TEST_F(Contracts, AnObjectOfAnotherWorldIsRefused) {
  struct Case {
    const char* what;
    std::function<void(test::TestWorld& mine, SceneObject& theirs)> call;
    const char* message;
  } cases[] = {
      {"a child", [](test::TestWorld& w, SceneObject& o) { w.Create("Child", &o); }, "CreateObject under a parent of another world"},
      {"a component", [](test::TestWorld& w, SceneObject& o) { w.World().AddComponent(o, *Registry::Global().Of<Plain>()); },
       "AddComponent to an object of another world"},
      {"a new parent", [](test::TestWorld& w, SceneObject& o) { w.Create("Mine")->SetParent(&o); }, "SetParent to an object of another world"},
      {"destroying", [](test::TestWorld& w, SceneObject& o) { w.World().Destroy(&o); }, "Destroy of an object of another world"},
      {"keeping", [](test::TestWorld& w, SceneObject& o) { w.World().DontDestroyOnLoad(&o); }, "DontDestroyOnLoad of an object of another world"},
      {"building", [](test::TestWorld& w, SceneObject& o) { w.World().BeginConstruction(&o); }, "BeginConstruction needs an object of this world"},
      {"finishing", [](test::TestWorld& w, SceneObject& o) { w.World().FinishConstruction(&o); }, "FinishConstruction needs an object of this world"},
      {"a routine", [](test::TestWorld& w, SceneObject& o) {
         auto* script = o.AddComponent<Plain>();
         w.World().StartRoutine(*script, []() -> Routine { co_return; }(), "");
       }, "StartRoutine for a script of another world"},
  };
  Registry::Global().Register<Plain>("ContractsPlain");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DEATH(
        {
          test::TestWorld mine;
          World theirs;
          SceneObject* o = theirs.CreateObject("Theirs");
          mine.World().MakeCurrent();
          c.call(mine, *o);
        },
        c.message);
  }
}

TEST_F(Contracts, CallersMistakesInTheCoreStop) {
  EXPECT_DEATH(
      {
        test::TestWorld tw;
        tw.World().Step(-1.0f / 60);
      },
      "negative or non-finite step");
  EXPECT_DEATH(
      {
        test::TestWorld tw;
        tw.World().Step(std::numeric_limits<float>::quiet_NaN());
      },
      "negative or non-finite step");
  EXPECT_DEATH(
      {
        Registry::Global().Register<Plain>("ContractsTwice");
        Registry::Global().Register<OtherPlain>("ContractsTwice");
      },
      "ContractsTwice is already registered for another class");
  EXPECT_DEATH(HandleTable::Release(HandleTable::Id{}), "not live");
}

// A Ref narrows only through RefCast, which stops on a target of another class; an empty or gone
// target narrows to an empty Ref.
TEST_F(Contracts, NarrowingARefChecksItsTarget) {
  test::TestWorld tw;
  Registry::Global().Register<Plain>("ContractsPlain");
  Registry::Global().Register<OtherPlain>("ContractsOtherPlain");
  SceneObject* o = tw.Create("Holder");
  Ref<Component> plain(o->AddComponent<Plain>());
  EXPECT_EQ(RefCast<Plain>(plain).Get(), plain.Get());
  EXPECT_FALSE(RefCast<Plain>(Ref<Component>()));
  static_assert(!std::is_convertible_v<Ref<Component>, Ref<Plain>>, "narrowing is never implicit");
  static_assert(std::is_convertible_v<Ref<Plain>, Ref<Component>>, "widening is");
  EXPECT_DEATH((void)RefCast<OtherPlain>(plain), "RefCast to a class its target is not");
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
