// Scene and template files: references by path, template spawns, and one clear message per
// bad file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/ContentError.h"
#include "platform/core/Script.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TreeBuilder.h"
#include "support/TestWorld.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Loads small JSON scenes and templates written on the spot and checks the objects, references and
// error messages that come of them. The fixture points the global TemplateLibrary at a temporary
// directory, tests write their files there, and LoadScene, Spawn, Get or Build read them back.
// Linker has fields of many kinds for those files to set, while TemplateCopies counts
// constructions to show how often a template was built. The library and that counter outlive a
// single test, so the fixture clears the first and the counting test zeroes the second. The last
// test runs the built program itself on a bad scene.
struct Linker : Script {
  static void Describe(ClassInfo<Linker>& c) {
    c.Field("target", &Linker::target);
    c.Field("peer", &Linker::peer);
    c.Field("speed", &Linker::speed);
    c.Field("count", &Linker::count);
    c.Field("tint", &Linker::tint);
    c.Field("points", &Linker::points);
    c.Field("prefab", &Linker::prefab);
    c.Field("names", &Linker::names);
  }
  Ref<SceneObject> target;
  Ref<Linker> peer;
  float speed = 0;
  int32_t count = 0;
  Color tint;
  std::vector<Vec2> points;
  TemplateRef prefab;
  std::vector<std::string> names;
  bool createdSawPeer = false;
  // Comes out true with no peer set as well as with one that resolves, so what it records is that
  // OnCreate ran.
  void OnCreate() override { createdSawPeer = static_cast<bool>(peer) || !peer.Get(); }
};

// Counts every copy made, in a scratch world or a real one.
struct TemplateCopies : Script {
  static void Describe(ClassInfo<TemplateCopies>&) {}
  // One count for the whole process, which goes up and never down; a test has to set it to 0
  // before comparing numbers.
  static inline int made = 0;
  TemplateCopies() { ++made; }
};

// Gives a test its own template root. The world is a member, so it stands before the constructor
// body runs and goes after the destructor body: the library is cleared while the world still
// exists.
struct SceneFiles : ::testing::Test {
  SceneFiles() {
    Registry::Global().Register<Linker>("Linker");
    Registry::Global().Register<TemplateCopies>("TemplateCopies");
    // The process id keeps test programs running side by side out of each other's files. Tests
    // within one process share the directory.
    dir = fs::path(::testing::TempDir()) / ("scenes_" + std::to_string(::getpid()));
    fs::create_directories(dir / "templates");
    // The library is global: without this, a template kept from an earlier test could answer for a
    // file of the same name written here.
    TemplateLibrary::Global().Clear();
    TemplateLibrary::Global().SetRoot((dir / "templates").string());
  }
  ~SceneFiles() override {
    TemplateLibrary::Global().Clear();
    // Tests that come later in this process use the same library, so its root goes back to the
    // assets' own templates.
    TemplateLibrary::Global().SetRoot(test::TestWorld::AssetsDir() + "/templates");
  }
  // Returns the full path, ready for LoadScene. The stream is a temporary, closed at the end of
  // its statement, so the text is written out before anyone reads it; a file of that name already
  // there is replaced.
  std::string Write(const std::string& name, const std::string& text) {
    fs::path p = dir / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
    return p.string();
  }
  fs::path dir;
  test::TestWorld tw;
};

TEST_F(SceneFiles, ReferencesResolveForwardAndFieldsRead) {
  Write("templates/Ball.json", R"({"name": "Ball", "components": [{"type": "Linker", "target": "Shadow"}],
                                   "children": [{"name": "Shadow"}]})");
  // A is listed before B, so its references name objects that come later in the file. The peer
  // field holds a Linker but is given the path of an object: it gets the Linker found on B.
  std::string scene = Write("s.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Linker", "target": "B/Child", "peer": "B", "speed": 2,
       "count": 3, "tint": "#ff000080", "points": [[1, 2], [3, 4]], "prefab": "Ball", "names": ["x", "y"]}]},
    {"name": "B", "components": [{"type": "Linker"}], "children": [{"name": "Child", "position": [1, 2]}]}]})");
  tw.LoadScene(scene);
  Linker* a = tw.World().Find("A")->GetComponent<Linker>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->target.Get(), tw.World().Find("B/Child"));
  EXPECT_EQ(a->peer.Get(), tw.World().Find("B")->GetComponent<Linker>());
  EXPECT_FLOAT_EQ(a->speed, 2);
  EXPECT_EQ(a->count, 3);
  // The last two digits of the tint are its alpha: 0x80 is 128, and 128 / 255 is about 0.502,
  // within the 0.01 allowed.
  EXPECT_NEAR(a->tint.a, 0.5f, 0.01f);
  ASSERT_EQ(a->points.size(), 2u);
  EXPECT_EQ(a->points[1], Vec2(3, 4));
  EXPECT_EQ(a->names, (std::vector<std::string>{"x", "y"}));
  ASSERT_TRUE(a->prefab);

  SceneObject* ball = Spawn(a->prefab, {5, 1, 0}, Quat::Euler(0, 180, 0));
  ASSERT_NE(ball, nullptr);
  Linker* bl = ball->GetComponent<Linker>();
  EXPECT_TRUE(bl->createdSawPeer);  // creation ran inside the spawn
  // In a template the path is taken from the copy's own root, so "Shadow" is the child of this
  // ball.
  EXPECT_EQ(bl->target.Get(), ball->FindChild("Shadow"));
  EXPECT_EQ(ball->transform.Position(), Vec3(5, 1, 0));
  EXPECT_FALSE(ball->transform.FacingRight());
}

TEST_F(SceneFiles, TemplatesMayReferToThemselvesOrTheirHoldersByField) {
  // Only a copy inside its own template is a loop; a reference by field is spawned later.
  Write("templates/Shot.json", R"({"name": "Shot", "components": [{"type": "Linker", "prefab": "Gun"}]})");
  Write("templates/Gun.json", R"({"name": "Gun", "children": [{"template": "Shot"}]})");
  Write("templates/Echo.json", R"({"name": "Echo", "components": [{"type": "Linker", "prefab": "Echo"}]})");
  // Neither entry gives a name, so the objects take the names in their templates; the lookups of
  // "Echo" and "Gun/Shot" below rest on that.
  tw.LoadScene(Write("s.json", R"({"objects": [{"template": "Gun"}, {"template": "Echo"}]})"));
  Linker* echo = tw.World().Find("Echo")->GetComponent<Linker>();
  ASSERT_TRUE(echo->prefab);
  SceneObject* again = Spawn(echo->prefab, {1, 0, 0});
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->GetComponent<Linker>()->prefab);
  EXPECT_NE(tw.World().Find("Gun/Shot"), nullptr);
}

TEST_F(SceneFiles, ATemplateBuiltByItsCallerIsCheckedByThatBuildOnly) {
  Write("templates/Good.json", R"({"name": "G", "components": [{"type": "TemplateCopies"}]})");
  Write("templates/Bad.json", R"({"name": "B", "components": [{"type": "TemplateCopies"}, {"type": "Linker", "speed": "x"}]})");
  // Makes the callback that Build runs with the template. The inner lambda keeps parent by value,
  // because the outer call's parameter is gone by the time Build runs it.
  auto buildIn = [&](SceneObject* parent) {
    return [&, parent](const Template& tpl) {
      TreeBuilder b(tw.World(), tpl.File());
      // BuildObject runs first, being the argument; its result is set as the template root, and
      // Resolve follows once the tree is complete.
      b.SetTemplateRoot(b.BuildObject(tpl.Root(), parent, ""));
      b.Resolve();
    };
  };
  SceneObject* holder = tw.World().CreateObject("Holder");
  TemplateCopies::made = 0;
  // The first Build also serves as the check, so the Get after it constructs nothing: the count
  // goes from 0 to 1, stays at 1, then reaches 2. A scratch copy at any of these steps would make
  // it higher.
  TemplateLibrary::Global().Build("Good", buildIn(holder));
  EXPECT_EQ(TemplateCopies::made, 1);  // no scratch copy beside the caller's
  TemplateLibrary::Global().Get("Good");
  TemplateLibrary::Global().Build("Good", buildIn(holder));
  EXPECT_EQ(TemplateCopies::made, 2);  // kept as checked: only the second caller's own build
  // A faulty one gives the scratch check's message and is not kept as checked.
  std::string checked, built;
  // Get's message is the measure for Build's. If nothing were thrown, both strings would stay
  // empty and equal, but the search for the path below would then fail.
  try {
    TemplateLibrary::Global().Get("Bad");
  } catch (const ContentError& e) {
    checked = e.what();
  }
  try {
    TemplateLibrary::Global().Build("Bad", buildIn(holder));
  } catch (const ContentError& e) {
    built = e.what();
  }
  EXPECT_NE(checked.find("/components/1/speed"), std::string::npos) << checked;
  EXPECT_EQ(built, checked);
  EXPECT_THROW(TemplateLibrary::Global().Get("Bad"), ContentError);
}

TEST_F(SceneFiles, BadFilesNameFileJsonPathAndExpectation) {
  // Writing these two raises nothing; their faults show when a scene in the table names them.
  Write("templates/Broken.json", R"({"name": "X", "components": [{"type": "Linker", "speed": "fast"}]})");
  Write("templates/Loop.json", R"({"name": "L", "children": [{"name": "In", "template": "Loop"}]})");
  struct Case {
    const char* text;
    // Compared in full, with indexes from 0: in points [[1, "a"]] the fault is at points/0/1, the
    // second number of the first pair. When the fault lies in a template, this is still the place
    // in the scene that asked for it.
    const char* path;
    // Need only occur somewhere in the message. For Broken it is the path inside the template, so
    // the message carries both places. Of the numbers, 18446744073709551615 is 2^64 - 1, far
    // beyond 32 bits, and 1e39 is more than a float can hold.
    const char* expected;
  } cases[] = {
      {R"({"objects": [ {"name": "A",, } ]})", "/", "valid JSON"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "/objects/0/components/0/type",
       "registered component class"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "sped": 1}]}]})",
       "/objects/0/components/0/sped", "a field of Linker"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "count": 1.5}]}]})",
       "/objects/0/components/0/count", "an integer"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "target": "Nowhere"}]}]})",
       "/objects/0/components/0/target", "\"Nowhere\" names none"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "peer": "A/.."}]}]})",
       "/objects/0/components/0/peer", "names none"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "points": [[1, "a"]]}]}]})",
       "/objects/0/components/0/points/0/1", "a number"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "/objects/0/colour", "one of name"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "prefab": "Missing"}]}]})",
       "/objects/0/components/0/prefab", "Missing.json"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "prefab": "Broken"}]}]})",
       "/objects/0/components/0/prefab", "/components/0/speed"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "prefab": "../../etc/passwd"}]}]})",
       "/objects/0/components/0/prefab", "template name"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "count": 18446744073709551615}]}]})",
       "/objects/0/components/0/count", "32-bit integer"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "speed": 1e39}]}]})",
       "/objects/0/components/0/speed", "from -1e6 to 1e6"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Linker", "points": [[0, -2e6]]}]}]})",
       "/objects/0/components/0/points/0/1", "from -1e6 to 1e6"},
      {R"({"objects": [{"name": "A", "position": [0, 0, 1e7]}]})", "/objects/0/position/2", "from -1e6 to 1e6"},
      {R"({"objects": [{"name": "A", "scale": [1, 2000]}]})", "/objects/0/scale", "from -1000 to 1000"},
      {R"({"objects": [{"name": "A", "children": [{"template": "Loop"}]}]})", "/objects/0/children/0/template",
       "Loop -> Loop"},
  };
  // Rows reuse one file name. A row without an error is recorded as a failure but does not end the
  // loop, so the rest still run.
  for (auto& c : cases) {
    std::string file = Write("bad.json", c.text);
    try {
      tw.LoadScene(file);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ContentError& e) {
      std::string msg = e.what();
      EXPECT_NE(msg.find("bad.json"), std::string::npos) << msg;
      EXPECT_EQ(e.JsonPath(), c.path) << msg;
      EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
    }
  }
}

TEST_F(SceneFiles, ProgramExitsWithStatusTwoAndOneMessageOnABadScene) {
  fs::create_directories(dir / "assets/scenes");
  fs::create_directories(dir / "assets/config");
  for (const char* f : {"config/settings.json", "sprites.json", "sounds.json"})
    fs::copy_file(test::TestWorld::AssetsDir() + "/" + f, dir / "assets" / f, fs::copy_options::overwrite_existing);
  Write("assets/scenes/menu.json", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  // The shell sets the assets variable for this one command and sends stderr to err.txt, which is
  // read below.
  std::string cmd = "STRIKEBAR_ASSETS=" + (dir / "assets").string() + " " + STRIKEBAR_BINARY +
                    " --headless --frames 5 --data-dir " + (dir / "data").string() + " 2>" +
                    (dir / "err.txt").string();
  // On POSIX, system() returns a wait status, not the exit code; WEXITSTATUS has a meaning only if
  // WIFEXITED holds, so that is asserted first.
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream in(dir / "err.txt");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find("menu.json: at /objects/0/components/0/type"), std::string::npos) << all;
  // A single newline in all of stderr: no second report and no log output beside the message.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1) << all;
}

}  // namespace
