// The folders of src/ stack one way: every quoted include of a game or runtime file names its own
// folder or one lower in src/layers.txt, and no runtime file names game code. The checker is run on
// a small tree of its own first, so a checker that finds nothing cannot pass for a clean tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layers {
  std::map<std::string, int> level;                    // folder -> line, 0 at the top
  std::set<std::pair<std::string, std::string>> allow;  // named exceptions: from -> to
};

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  size_t e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// One layer a line from the top down; `#` starts a comment; `allow A -> B` names an exception.
Layers ReadLayers(const fs::path& file, std::vector<std::string>& faults) {
  Layers layers;
  std::ifstream in(file);
  if (!in) faults.push_back(file.string() + ": cannot be read");
  std::string line;
  int index = 0;
  while (std::getline(in, line)) {
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    if (line.rfind("allow ", 0) == 0) {
      size_t arrow = line.find("->");
      if (arrow == std::string::npos) {
        faults.push_back(file.string() + ": an allow line without '->': " + line);
        continue;
      }
      layers.allow.insert({Trim(line.substr(6, arrow - 6)), Trim(line.substr(arrow + 2))});
      continue;
    }
    std::istringstream words(line);
    for (std::string folder; words >> folder;) {
      if (!layers.level.emplace(folder, index).second) faults.push_back(file.string() + ": " + folder + " is listed twice");
    }
    ++index;
  }
  return layers;
}

// The layer folder a path under src/ belongs to: "fighters" for fighters/..., "platform/core"
// for platform/core/... (a runtime folder's own subfolders, as render/sdl/, are part of it), ""
// for a file at the top of src/ (start-up, which may include anything).
std::string FolderOf(const std::string& path) {
  size_t slash = path.find('/');
  if (slash == std::string::npos) return "";
  std::string top = path.substr(0, slash);
  if (top != "platform") return top;
  size_t next = path.find('/', slash + 1);
  return next == std::string::npos ? top : path.substr(0, next);
}

// Every fault of the tree under `src` against its layers.txt, one line each.
std::vector<std::string> CheckTree(const fs::path& src) {
  std::vector<std::string> faults;
  Layers layers = ReadLayers(src / "layers.txt", faults);
  static const std::regex include(R"(^\s*#\s*include\s+"([^"]+)\")");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::string rel = fs::relative(entry.path(), src).generic_string();
    std::string from = FolderOf(rel);
    if (from.empty()) continue;
    bool runtime = from.rfind("platform", 0) == 0;
    auto fromLevel = layers.level.find(from);
    if (fromLevel == layers.level.end()) {
      faults.push_back(rel + ": its folder " + from + " is not in layers.txt");
      continue;
    }
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      std::string target = m[1];
      std::string where = rel + ":" + std::to_string(number) + ": includes \"" + target + "\"";
      if (runtime && target.rfind("platform/", 0) != 0) {
        faults.push_back(where + ", game code in the runtime");
        continue;
      }
      std::string to = FolderOf(target);
      if (to.empty() || to == from) continue;  // a header beside it
      auto toLevel = layers.level.find(to);
      if (toLevel == layers.level.end()) {
        faults.push_back(where + ", a folder not in layers.txt");
      } else if (toLevel->second <= fromLevel->second && !layers.allow.count({from, to})) {
        faults.push_back(where + (toLevel->second == fromLevel->second ? ", a folder on its own line" : ", a folder above its own"));
      }
    }
  }
  return faults;
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

TEST(IncludeLayers, TheCheckerFindsEachKindOfFault) {
  fs::path src = fs::temp_directory_path() / ("strikebar-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(src);
  Write(src / "layers.txt",
        "# a comment\n"
        "match menu\n"
        "fighters   # the arena\n"
        "common\n"
        "allow menu -> match\n"
        "platform/app\n"
        "platform/core\n");
  Write(src / "main.cpp", "#include \"match/Match.h\"\n");  // start-up includes anything
  Write(src / "match/Match.h", "#include \"fighters/Fighter.h\"\n#include \"platform/core/Ref.h\"\n#include \"Beside.h\"\n");
  Write(src / "menu/Menu.cpp", "#include \"match/Match.h\"\n");  // allowed
  Write(src / "match/Match.cpp", "#include \"menu/Menu.h\"\n");  // on its own line
  Write(src / "fighters/Fighter.cpp", "  #  include \"match/Match.h\"\n");
  Write(src / "common/Word.h", "#include <vector>\n#include \"common/Other.h\"\n");
  Write(src / "platform/core/Ref.h", "#include \"platform/app/App.h\"\n#include \"GameRegistry.h\"\n");
  Write(src / "platform/app/sdl/Window.cpp", "#include \"platform/core/Ref.h\"\n#include \"common/Word.h\"\n");
  Write(src / "tools/Tool.cpp", "#include \"common/Word.h\"\n");

  std::vector<std::string> faults = CheckTree(src);
  std::set<std::string> found(faults.begin(), faults.end());
  const std::set<std::string> expected = {
      "match/Match.cpp:1: includes \"menu/Menu.h\", a folder on its own line",
      "fighters/Fighter.cpp:1: includes \"match/Match.h\", a folder above its own",
      "platform/core/Ref.h:1: includes \"platform/app/App.h\", a folder above its own",
      "platform/core/Ref.h:2: includes \"GameRegistry.h\", game code in the runtime",
      "platform/app/sdl/Window.cpp:2: includes \"common/Word.h\", game code in the runtime",
      "tools/Tool.cpp: its folder tools is not in layers.txt",
  };
  EXPECT_EQ(found, expected) << Joined(faults);
  fs::remove_all(src);
}

TEST(IncludeLayers, SourceTreeFollowsItsLayerList) {
  fs::path src = fs::path(STRIKEBAR_SOURCE_ASSETS).parent_path() / "src";
  ASSERT_TRUE(fs::exists(src / "layers.txt")) << src;
  std::vector<std::string> faults = CheckTree(src);
  EXPECT_TRUE(faults.empty()) << "src/layers.txt lists who may include whom; move the code or the include:\n" << Joined(faults);
}

}  // namespace
