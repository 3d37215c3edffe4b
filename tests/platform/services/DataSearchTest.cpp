// Where the game looks for its data: beside its binary first, then in the XDG data folders.
#include <gtest/gtest.h>

#include "platform/services/DataSearch.h"

using namespace platform;

namespace {

using List = std::vector<std::string>;

TEST(DataSearch, BesideTheBinaryThenTheXdgDataFolders) {
  const struct {
    const char* exe;
    const char* xdg;
    List want;
  } cases[] = {
      {"/opt/sb/bin/strikebar", "/a/share:/b",
       {"/opt/sb/assets", "/opt/sb/share/strikebar", "/a/share/strikebar", "/b/strikebar"}},
      // Unset or empty means the standard folders; relative and empty entries are skipped.
      {"/usr/bin/strikebar", nullptr,
       {"/usr/assets", "/usr/share/strikebar", "/usr/local/share/strikebar", "/usr/share/strikebar"}},
      {"/w/build/strikebar", "", {"/w/assets", "/w/share/strikebar", "/usr/local/share/strikebar", "/usr/share/strikebar"}},
      {"", "relative/share::/c", {"/c/strikebar"}},
  };
  for (auto& c : cases) EXPECT_EQ(DataCandidates(c.exe, c.xdg), c.want) << c.exe << " " << (c.xdg ? c.xdg : "unset");
}

TEST(DataSearch, TheTestBinaryFindsTheSourceTreesData) {
  // tests run from build/: <exe>/../assets is the source tree's data.
  EXPECT_NE(FindInstalledData(), "");
}

}  // namespace
