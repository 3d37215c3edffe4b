// The sprite catalogue: the shipped file, defaults filled in, and bad files named precisely.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteCatalogue.h"
#include "support/TestWorld.h"

using namespace platform;
using nlohmann::json;

namespace {

// Feeds the catalogue JSON built in code or read from disk, then checks either the filled-in
// descriptions or the ContentError it throws. LoadOne wraps one sprite into a whole catalogue for
// the good cases. The bad ones come from a table of BadCase rows, each giving the path and a piece
// of the message it must produce. The last test goes through the shared global catalogue and has
// to load the shipped file again; the others use catalogues of their own.
SpriteCatalogue LoadOne(const json& sprite) {
  SpriteCatalogue c;
  c.LoadJson(json{{"sprites", json::array({sprite})}}, "sprites.json");
  return c;
}

TEST(SpriteCatalogue, ShippedFileHasTheSharedShapesAndWords) {
  SpriteCatalogue c;
  c.LoadFile(test::TestWorld::AssetsDir() + "/sprites.json");
  for (const char* name : {"circle", "box", "roundedBox", "capsule", "ring", "triangle", "star", "burst", "glow",
                           "arrow", "gradientSky", "MISS", "ATTACK", "DEFEND", "SUCCESS", "FAIL", "READY"})
    EXPECT_TRUE(c.Contains(name)) << name;
  EXPECT_EQ(c.Find("MISS")->shape, SpriteShape::Word);
  EXPECT_EQ(c.Find("gradientSky")->shape, SpriteShape::Gradient);
  // The index is the drawing order, back to front, so these comparisons pin down what covers what.
  EXPECT_LT(c.SortingLayerIndex("Background"), c.SortingLayerIndex("Fighters"));
  EXPECT_LT(c.SortingLayerIndex("Fighters"), c.SortingLayerIndex("Effect"));
}

TEST(SpriteCatalogue, FillsInEachKindsDefaults) {
  SpriteDesc star = LoadOne({{"name", "s"}, {"kind", "star"}, {"size", {100, 80}}}).Sprites()[0];
  EXPECT_EQ(star.points, 5);
  EXPECT_EQ(star.width, 100);
  EXPECT_EQ(star.height, 80);
  EXPECT_FLOAT_EQ(star.pixelsPerUnit, 100);
  EXPECT_EQ(star.pivot, Vec2(0.5f, 0.5f));
  EXPECT_EQ(star.fill, Color(1, 1, 1, 1));

  SpriteDesc capsule = LoadOne({{"name", "c"}, {"kind", "capsule"}, {"size", {200, 60}}}).Sprites()[0];
  // The default radius is half the shorter side, 60 / 2, which makes the ends half circles.
  EXPECT_FLOAT_EQ(capsule.cornerRadius, 30);

  SpriteDesc ring = LoadOne({{"name", "r"}, {"kind", "ring"}, {"size", {64, 64}}}).Sprites()[0];
  EXPECT_GT(ring.thickness, 0);

  SpriteDesc grad =
      LoadOne({{"name", "g"}, {"kind", "gradient"}, {"size", {4, 4}}, {"fill", "#ff0000"}, {"fill2", "#0000ff"}})
          .Sprites()[0];
  EXPECT_EQ(grad.fill, Color(1, 0, 0, 1));
  EXPECT_EQ(grad.fill2, Color(0, 0, 1, 1));
}

TEST(SpriteCatalogue, WordPicturesAreSizedFromTheirTextUnlessGivenASize) {
  SpriteDesc shortWord = LoadOne({{"name", "a"}, {"kind", "word"}, {"text", "GO"}, {"fontSize", 50}}).Sprites()[0];
  SpriteDesc longWord = LoadOne({{"name", "b"}, {"kind", "word"}, {"text", "SUCCESS"}, {"fontSize", 50}}).Sprites()[0];
  // Both words share a font size, so only the width may differ: 7 letters against 2 must come out
  // more than twice as wide.
  EXPECT_GT(longWord.width, shortWord.width * 2);
  EXPECT_EQ(longWord.height, shortWord.height);
  EXPECT_GE(shortWord.height, 50);
  SpriteDesc sized =
      LoadOne({{"name", "c"}, {"kind", "word"}, {"text", "GO"}, {"size", {300, 120}}}).Sprites()[0];
  EXPECT_EQ(sized.width, 300);
  EXPECT_EQ(sized.text, "GO");
}

// One faulty catalogue: root is the whole file, path the JSON place the error must name, and
// mentions a fragment its expectation text must contain. The label names the case in test output.
struct BadCase {
  const char* label;
  json root;
  const char* path;
  const char* mentions;
};

// GoogleTest calls this overload to print a parameter; without it a failure would not show the
// readable label.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.label; }

class BadSpriteFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSpriteFile, NamesFilePathAndExpectation) {
  const BadCase& c = GetParam();
  SpriteCatalogue cat;
  // A good load comes first, so that the last check can tell an untouched catalogue from one the
  // failed load had emptied.
  cat.LoadJson(json{{"sprites", json::array({{{"name", "keep"}, {"kind", "box"}, {"size", {1, 1}}}})}}, "old.json");
  try {
    cat.LoadJson(c.root, "sprites.json");
    FAIL() << "no error for " << c.label;
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "sprites.json");
    EXPECT_EQ(e.JsonPath(), c.path) << e.what();
    EXPECT_NE(e.Expected().find(c.mentions), std::string::npos) << e.what();
  }
  EXPECT_TRUE(cat.Contains("keep")) << "a failed load must leave the catalogue as it was";
}

json Sprites(json one) { return json{{"sprites", json::array({std::move(one)})}}; }

// An absent key is reported at the object that lacks it, such as /sprites/0, and a bad value at
// its own key, or for size at the array element. Duplicates are reported at the second occurrence.
// The corner limit is half the side: a 20 px box allows 10, so 11 fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSpriteFile,
    ::testing::Values(
        BadCase{"not an object", json::array(), "/", "object"},
        BadCase{"no sprites", json{{"sortingLayers", {"Default"}}}, "/", "sprites"},
        BadCase{"unknown top key", json{{"sprites", json::array()}, {"sprite", 1}}, "/sprite", "one of"},
        BadCase{"unknown kind", Sprites({{"name", "a"}, {"kind", "hexagon"}, {"size", {8, 8}}}), "/sprites/0/kind",
                "\"hexagon\""},
        BadCase{"no name", Sprites({{"kind", "box"}, {"size", {8, 8}}}), "/sprites/0", "name"},
        BadCase{"no size", Sprites({{"name", "a"}, {"kind", "box"}}), "/sprites/0", "size"},
        BadCase{"size not pixels", Sprites({{"name", "a"}, {"kind", "box"}, {"size", {8, 0}}}), "/sprites/0/size/1",
                "pixels"},
        BadCase{"size fractional", Sprites({{"name", "a"}, {"kind", "box"}, {"size", {8.5, 8}}}),
                "/sprites/0/size/0", "integer"},
        BadCase{"bad colour", Sprites({{"name", "a"}, {"kind", "box"}, {"size", {8, 8}}, {"fill", "red"}}),
                "/sprites/0/fill", "colour"},
        BadCase{"key of another kind",
                Sprites({{"name", "a"}, {"kind", "circle"}, {"size", {8, 8}}, {"points", 5}}), "/sprites/0/points",
                "circle"},
        BadCase{"corner too big",
                Sprites({{"name", "a"}, {"kind", "roundedBox"}, {"size", {20, 20}}, {"cornerRadius", 11}}),
                "/sprites/0/cornerRadius", "from 0 to 10"},
        BadCase{"star points", Sprites({{"name", "a"}, {"kind", "star"}, {"size", {8, 8}}, {"points", 2}}),
                "/sprites/0/points", "3 to 64"},
        BadCase{"pivot outside", Sprites({{"name", "a"}, {"kind", "box"}, {"size", {8, 8}}, {"pivot", {0.5, 2}}}),
                "/sprites/0/pivot", "0 to 1"},
        BadCase{"word without text", Sprites({{"name", "a"}, {"kind", "word"}}), "/sprites/0", "text"},
        BadCase{"negative outline",
                Sprites({{"name", "a"}, {"kind", "box"}, {"size", {8, 8}}, {"outlineWidth", -1}}),
                "/sprites/0/outlineWidth", "number from 0"},
        BadCase{"duplicate name",
                json{{"sprites", json::array({{{"name", "a"}, {"kind", "box"}, {"size", {8, 8}}},
                                              {{"name", "a"}, {"kind", "circle"}, {"size", {8, 8}}}})}},
                "/sprites/1/name", "twice"},
        BadCase{"layers without Default", json{{"sortingLayers", {"Back", "Front"}}, {"sprites", json::array()}},
                "/sortingLayers", "Default"},
        BadCase{"layer twice", json{{"sortingLayers", {"Default", "A", "A"}}, {"sprites", json::array()}},
                "/sortingLayers/2", "twice"}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so "star points"
      // becomes star_points. Labels must still differ after that, as duplicate names are refused.
      std::string s = info.param.label;
      for (char& ch : s)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

TEST(SpriteCatalogue, SyntaxErrorNamesTheFile) {
  std::string path = ::testing::TempDir() + "broken_sprites.json";
  // The temporary stream closes at the end of this statement, so the text is written out before
  // LoadFile reads it.
  std::ofstream(path) << "{\"sprites\": [";
  SpriteCatalogue c;
  try {
    c.LoadFile(path);
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), path);
    EXPECT_NE(e.Expected().find("JSON"), std::string::npos);
  }
}

TEST(SpriteCatalogue, MissingGlobalFileIsLoggedAndChecksNothing) {
  // A message left by an earlier test could otherwise satisfy the Contains check below.
  Log::Clear();
  SpriteCatalogue::LoadGlobal("/nonexistent/sprites.json");
  EXPECT_FALSE(SpriteCatalogue::Global().Loaded());
  EXPECT_TRUE(Log::Contains("no sprite catalogue at /nonexistent/sprites.json"));
  SpriteCatalogue::LoadGlobal(test::TestWorld::AssetsDir() + "/sprites.json");  // back for later tests
  EXPECT_TRUE(SpriteCatalogue::Global().Contains("circle"));
}

}  // namespace
