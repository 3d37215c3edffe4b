// A skill spawner's list mixes objects of the skill set-up with templates to copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/core/ContentError.h"
#include "platform/scene/TemplateLibrary.h"
#include "skills/SkillHelper.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// Builds a private template folder and points the shared template library at it. The library
// outlives the test, so the destructor has to put the usual root back before the folder is
// deleted.
struct SkillHelperFields : ::testing::Test {
  SkillHelperFields() {
    // The process id keeps test processes that run at the same time out of each other's files.
    dir = fs::path(::testing::TempDir()) / ("skillhelper_" + std::to_string(::getpid()));
    fs::create_directories(dir / "templates/fx");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(dir / "templates/fx/Boom.json") << R"({"name": "Boom"})";
    platform::TemplateLibrary::Global().Clear();
    platform::TemplateLibrary::Global().SetRoot((dir / "templates").string());
  }
  ~SkillHelperFields() override {
    platform::TemplateLibrary::Global().Clear();
    platform::TemplateLibrary::Global().SetRoot(test::TestWorld::AssetsDir() + "/templates");
    fs::remove_all(dir);
  }
  // Wraps the given JSON list into a scene whose Fighter has a SkillHelper and a switched-off
  // child Beam. Each call overwrites the same file, so a scene must be loaded before the next one
  // is written.
  std::string Scene(const std::string& objects) {
    fs::path p = dir / "s.json";
    std::ofstream(p) << R"({"objects": [{"name": "Fighter", "components": [{"type": "SkillHelper", "objects": )"
                     << objects << R"(}], "children": [{"name": "Beam", "active": false}]}]})";
    return p.string();
  }
  fs::path dir;
  test::TestWorld tw;
};

TEST_F(SkillHelperFields, EntriesAreObjectsOrTemplates) {
  tw.LoadScene(Scene(R"(["Fighter/Beam", {"template": "fx/Boom"}, {"object": "Fighter/Beam"}, null])"));
  auto* helper = tw.World().Find("Fighter")->GetComponent<game::SkillHelper>();
  ASSERT_NE(helper, nullptr);
  ASSERT_EQ(helper->objects.size(), 4u);
  platform::SceneObject* beam = helper->Object().FindChild("Beam");
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(helper->objects[0].object.Get(), beam);
  // An entry fills one side only, the object or the template, and the spawner's operations depend
  // on which one is set.
  EXPECT_FALSE(helper->objects[0].tpl);
  EXPECT_FALSE(helper->objects[1].object);
  EXPECT_TRUE(helper->objects[1].tpl);
  EXPECT_EQ(helper->objects[1].tpl.name, "fx/Boom");
  EXPECT_EQ(helper->objects[2].object.Get(), beam);
  // A null entry keeps its place with both sides empty, so the indexes of its neighbours do not
  // shift.
  EXPECT_FALSE(helper->objects[3].object);
  EXPECT_FALSE(helper->objects[3].tpl);
}

TEST_F(SkillHelperFields, BadEntriesNameTheirPath) {
  struct Case {
    const char* objects;
    const char* path;
    const char* expected;
  } cases[] = {
      {R"([3])", "/objects/0/components/0/objects/0", "{\"template\": name}"},
      {R"(["Fighter/Beam", {"templat": "fx/Boom"}])", "/objects/0/components/0/objects/1", "{\"template\": name}"},
      {R"([{"template": "fx/Boom", "object": "Fighter"}])", "/objects/0/components/0/objects/0", "{\"object\": path}"},
      {R"([{"template": "fx/Nope"}])", "/objects/0/components/0/objects/0/template", "Nope.json"},
      {R"([{"object": "Nowhere"}])", "/objects/0/components/0/objects/0/object", "names none"},
  };
  for (auto& c : cases) {
    try {
      tw.LoadScene(Scene(c.objects));
      // Reached only if loading did not throw, which would otherwise let a bad entry pass
      // unnoticed.
      ADD_FAILURE() << "no error for " << c.objects;
    } catch (const platform::ContentError& e) {
      // The path counts entries from zero: in the second case "Fighter/Beam" is fine and the
      // misspelt key sits at /objects/1. A well-formed entry that names something absent is
      // reported one level deeper, at its template or object key.
      EXPECT_EQ(e.JsonPath(), c.path) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

}  // namespace
