// The icon: the game's own icon file reads and renders at every installed size, its SVG holds
// every layer, and a broken icon file is named with the place of its fault.
#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/prefs/TempFolder.h"
#include "platform/render/sdl/IconArt.h"

using namespace platform;

namespace {

// Loads icon art from JSON with IconArt::Read, then checks its two outputs: the raster image from
// Render and the text from Svg. A second test writes small broken files into a temporary folder,
// and each must make Read throw a ContentError. Count totals the SVG elements by resuming its
// search one character after each hit.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(IconArt, TheGamesIconRendersAtEachSizeWithClearCorners) {
  IconArt art = IconArt::Read(std::string(STRIKEBAR_SOURCE_ASSETS) + "/icon.json");
  ASSERT_GE(art.layers.size(), 3u);
  for (int size : {16, 64, 128, 256}) {
    RgbaImage img = art.Render(size);
    ASSERT_EQ(img.width, size);
    ASSERT_EQ(img.height, size);
    EXPECT_EQ(img.At(0, 0)[3], 0) << size << ": the rounded corner is transparent";
    EXPECT_EQ(img.At(size / 2, size / 2)[3], 255) << size << ": the middle is opaque";
  }
  std::string svg = art.Svg();
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("viewBox=\"0 0 256.00 256.00\""), std::string::npos);
  // Each clipPath adds one shape element beyond the one per layer, so four layers with one clip
  // give five shapes on the left and 4 + 1 on the right.
  EXPECT_EQ(Count(svg, "<rect") + Count(svg, "<ellipse") + Count(svg, "<polygon"),
            art.layers.size() + Count(svg, "<clipPath")) << svg;
}

TEST(IconArt, BrokenFilesNameTheFault) {
  testsupport::TempFolder tmp;
  const struct {
    const char* json;
    const char* path;
  } cases[] = {
      {"[1, 2]", "/"},
      {R"({"layers": [{"kind": "circle", "size": [10, 10]}]})", "/layers/0/at"},
      {R"({"layers": [{"kind": "blob", "at": [1, 1]}]})", "/layers/0/kind"},
      {R"({"layers": [{"kind": "word", "text": "x", "at": [1, 1]}]})", "/layers/0/kind"},
      {R"({"size": 0, "layers": []})", "/size"},
  };
  for (auto& c : cases) {
    // Each case overwrites the same file, so the reported file name must match in every round.
    std::string file = tmp.File("icon.json");
    testsupport::TempFolder::Write(file, c.json);
    try {
      IconArt::Read(file);
      // ADD_FAILURE records the failure without leaving the loop, so the remaining cases still
      // run.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), file);
      EXPECT_EQ(e.JsonPath(), c.path) << c.json << ": " << e.what();
    }
  }
  EXPECT_THROW(IconArt::Read(tmp.File("missing.json")), ContentError);
}

}  // namespace
