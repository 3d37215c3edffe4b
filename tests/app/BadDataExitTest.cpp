// Bad game data, run through the real program: each file it reads at start or in a scene ends
// the run with one message naming the file and the problem, and exit status 2, never a crash.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/TempFolder.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using testsupport::TempFolder;

namespace {

// Opens `depth` objects one inside another, puts a last one in the middle, then closes them in
// step: Nested(2) is X holding X holding Y, three objects in all. The text stays well-formed at
// any depth, so only the depth itself can be refused.
std::string Nested(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += R"({"name": "X", "children": [)";
  s += R"({"name": "Y"})";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s;
}

// The objects are pasted in as they stand, so several need commas between them. Their order gives
// the index in an error path such as /objects/0.
std::string Scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// `object` goes in front of "components", so unless it is empty it must end with a comma;
// `collider` and `body` follow a comma, so they must hold at least one member and no comma at the
// end. The collider is component 0 and the body component 1, which the expected error paths count
// on.
std::string Body(const std::string& object, const std::string& collider, const std::string& body) {
  return Scene(R"({"name": "A", )" + object + R"("components": [{"type": "BoxCollider2D", )" + collider +
               R"(}, {"type": "Rigidbody2D", )" + body + R"(}]})");
}

// One file of the copied assets, written whole (empty `find`) or with its first `find` replaced.
struct Edit {
  // `file` is relative to the assets folder; `text` is the new file or the replacement.
  std::string file, find, text;
};

// The edits are applied in order, so a second edit of one file works on the result of the first.
struct Case {
  const char* what;
  std::vector<Edit> edits;
  std::string message;  // part of the one line on stderr
};

struct Outcome {
  // RunWith never stores a negative number, so -1 means that no status was set.
  int status = -1;
  std::string err;
};

// Runs the program on a copy of the shipped assets with the case's edits: the probe scene when
// a case writes one, else the match, which loads the clips.
Outcome RunWith(const Case& c) {
  // Each call copies the assets into a folder of its own, so one case's edits cannot reach the
  // next case.
  TempFolder dir;
  fs::path assets = fs::path(dir.Path()) / "assets";
  fs::copy(test::TestWorld::AssetsDir(), assets, fs::copy_options::recursive);
  std::string scene = "1";
  for (const Edit& e : c.edits) {
    fs::path file = assets / e.file;
    // A case may write into a folder the shipped assets lack; for one that exists this does
    // nothing.
    fs::create_directories(file.parent_path());
    std::string text = e.text;
    if (!e.find.empty()) {
      text = TempFolder::Read(file.string());
      size_t at = text.find(e.find);
      // If the shipped file no longer holds the text, the case fails here by name instead of only
      // puzzling with a clean run. ADD_FAILURE does not return, so the file is written back
      // unchanged and the run goes on.
      if (at == std::string::npos) ADD_FAILURE() << e.find << " not in " << e.file;
      else text.replace(at, e.find.size(), e.text);
    }
    TempFolder::Write(file.string(), text);
    if (e.file == "scenes/probe.json") scene = "probe";
  }
  // The frame limit ends a run that wrongly accepts its data. Only stderr is kept, because the
  // message is looked for and its lines are counted there.
  std::string cmd = "STRIKEBAR_ASSETS=" + assets.string() + " " + STRIKEBAR_BINARY + " --headless --scene " + scene +
                    " --frames 60 --data-dir " + dir.Path() + " >/dev/null 2>" + dir.File("err.txt");
  Outcome r;
  int status = std::system(cmd.c_str());
  // std::system returns a wait status, not the exit code. Death by a signal becomes 128 plus its
  // number, for example 139 for signal 11, so a crash cannot pass for the expected 2.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.err = TempFolder::Read(dir.File("err.txt"));
  return r;
}

// The empty `find` has the file written whole, and this file name is the one that makes RunWith
// load the probe scene.
Edit Probe(const std::string& objects) { return {"scenes/probe.json", "", Scene(objects)}; }
Edit ProbeBody(const std::string& object, const std::string& collider, const std::string& body) {
  return {"scenes/probe.json", "", Body(object, collider, body)};
}
// `find` must not be empty here, or `text` would replace the whole file.
Edit Change(const std::string& file, const std::string& find, const std::string& text) { return {file, find, text}; }

// Templates probe/Fan0 .. probe/Fan<levels>, each but the last holding ten copies of the next:
// small files that would make 10^levels objects.
std::vector<Edit> FanOut(int levels) {
  // With 6 levels, Fan0 to Fan5 each hold ten references and Fan6 is the leaf: seven small
  // template files that multiply to 1,000,000 leaves, ten times the limit of 100000.
  std::vector<Edit> edits;
  for (int level = 0; level < levels; ++level) {
    std::string copies;
    // The comma goes before each copy but the first, as JSON allows none after the last.
    for (int i = 0; i < 10; ++i)
      copies += std::string(i ? ", " : "") + R"({"template": "probe/Fan)" + std::to_string(level + 1) + "\"}";
    edits.push_back({"templates/probe/Fan" + std::to_string(level) + ".json", "",
                     R"({"name": "F", "children": [)" + copies + "]}"});
  }
  // The leaf refers to no template, so the chain ends and the refusal must come from the count,
  // not from a cycle.
  edits.push_back({"templates/probe/Fan" + std::to_string(levels) + ".json", "", R"({"name": "Leaf"})"});
  edits.push_back(Probe(R"({"template": "probe/Fan0"})"));
  return edits;
}

TEST(BadData, EndsTheRunWithOneMessageAndStatusTwo) {
  // Places the template in the scene so that it gets read; the cases that write probe/Self add
  // this edit.
  const Edit placeSelf = Probe(R"({"template": "probe/Self"})");
  // The sizes choose which check must answer. 1e400 is past the largest double, about 1.8e308, so
  // parsing itself fails; 1e39 parses but is past the largest float, about 3.4e38, so the range
  // check answers with a path. Likewise 100 nested children pass the 512-level limit and meet the
  // one of 64, while 5000 meet the 512 first.
  const Case cases[] = {
      {"a number too large to parse in a scene", {Probe(R"({"name": "A", "position": [1e400, 0]})")},
       "number overflow"},
      {"in the sprites", {Change("sprites.json", R"("sprites": [)", R"("big": 1e400, "sprites": [)")}, "sprites.json"},
      {"in the sounds", {Change("sounds.json", R"("seed": 11)", R"("seed": 1e400)")}, "sounds.json"},
      {"in a clip", {Change("anims/ui/ReadySign.json", R"("length": 1.6)", R"("length": 1e400)")}, "ReadySign.json"},
      {"in the settings defaults", {Change("config/settings.json", R"("adLoadDelay": 0.5)", R"("adLoadDelay": 1e400)")},
       "settings.json"},
      {"in a template",
       {{"templates/probe/Self.json", "", R"({"name": "B", "scale": [1e400, 1]})"}, placeSelf}, "Self.json"},
      {"a position beyond a float", {ProbeBody(R"("position": [1e39, 0], )", R"("size": [1, 1])", R"("mass": 1)")},
       "/objects/0/position/0: expected a number from -1e6 to 1e6"},
      {"a collider far too large", {ProbeBody("", R"("size": [1e30, 1])", R"("mass": 1)")},
       "/objects/0/components/0/size/0"},
      {"a gravity scale far too large", {ProbeBody("", R"("size": [1, 1])", R"("gravityScale": 1e38)")},
       "/objects/0/components/1/gravityScale"},
      {"a scale far too large", {ProbeBody(R"("scale": [1e5, 1], )", R"("size": [1, 1])", R"("mass": 1)")},
       "/objects/0/scale"},
      {"an integer past the signed 64-bit range",
       {Change("sprites.json", R"("sprites": [)",
               R"("sprites": [{"name": "big", "kind": "box", "size": [18446744073709551615, 4]}, )")},
       "32-bit integer"},
      {"a template containing itself",
       {{"templates/probe/Self.json", "", R"({"name": "S", "children": [{"template": "probe/Self"}]})"}, placeSelf},
       "probe/Self -> probe/Self"},
      {"templates containing each other",
       {{"templates/probe/Self.json", "", R"({"name": "S", "children": [{"template": "probe/Other"}]})"},
        {"templates/probe/Other.json", "", R"({"name": "O", "children": [{"template": "probe/Self"}]})"}, placeSelf},
       "probe/Self -> probe/Other -> probe/Self"},
      {"children nested past the limit", {Probe(Nested(100))}, "nested at most 64 deep"},
      {"templates fanning out to a million objects", FanOut(6),
       "at most 100000 objects from one load; the copies of templates multiply past that in probe/Fan"},
      {"children nested thousands deep", {Probe(Nested(5000))}, "nested at most 512 levels deep"},
      {"a settings default of the wrong type", {Change("config/settings.json", R"("devKeys": false)", R"("devKeys": 0)")},
       "settings.json: at /devKeys: expected a boolean"},
      {"a settings default missing",
       {Change("config/settings.json", R"("adBannerUnitId")", R"("adBannerUnitIt")")},
       "settings.json: at /adBannerUnitId"},
      {"a settings default past the 32-bit range",
       {Change("config/settings.json", R"("adLoadDelay": 0.5)", R"("adLoadDelay": 0.5, "big": 18446744073709551615)")},
       "settings.json: at /big"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome r = RunWith(c);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Exactly one line break means one finished line: a second message or a stray trace fails the
    // case.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
