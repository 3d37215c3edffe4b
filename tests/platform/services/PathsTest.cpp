// Folder lookup from the environment, the data-dir override and folder creation.
#include "platform/services/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "platform/core/Log.h"
#include "platform/prefs/TempFolder.h"

using platform::Log;
using platform::Paths;
using testsupport::TempFolder;

namespace {

// Sets or unsets an environment variable for one scope.
class EnvVar {
 public:
  // The old value is copied before the change, since setenv or unsetenv may invalidate the pointer
  // getenv returned. The name is kept only as a pointer, so it must outlive this object; the tests
  // pass literals.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  // Empty when the variable was not set at all, which the destructor must tell apart from one set
  // to an empty string.
  std::optional<std::string> old_;
};

TEST(Paths, XdgFoldersWithDefaultsAndOverride) {
  // Pins the home folder, so the default paths below do not depend on who runs the test.
  EnvVar home("HOME", "/home/p");
  struct Case {
    const char* value;  // of each XDG variable; nullptr unsets it
    const char *data, *state, *config;
  } cases[] = {
      {nullptr, "/home/p/.local/share/strikebar", "/home/p/.local/state/strikebar",
       "/home/p/.config/strikebar"},
      {"/xdg", "/xdg/strikebar", "/xdg/strikebar", "/xdg/strikebar"},
      {"relative/dir", "/home/p/.local/share/strikebar", "/home/p/.local/state/strikebar",
       "/home/p/.config/strikebar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    // Declared inside the loop, so each row's values are put back before the next row sets its
    // own.
    EnvVar d("XDG_DATA_HOME", c.value), s("XDG_STATE_HOME", c.value), g("XDG_CONFIG_HOME", c.value);
    EXPECT_EQ(Paths::DataDir(), c.data);
    EXPECT_EQ(Paths::StateDir(), c.state);
    EXPECT_EQ(Paths::ConfigDir(), c.config);
    Paths::SetDataDirOverride("/tmp/run1");
    EXPECT_EQ(Paths::DataDir(), "/tmp/run1");
    EXPECT_EQ(Paths::StateDir(), "/tmp/run1");
    // The override moves data and state but leaves the configuration folder where it was.
    EXPECT_EQ(Paths::ConfigDir(), c.config);
    // An empty string lifts the override; left in place, it would carry over into the next row.
    Paths::SetDataDirOverride("");
    EXPECT_EQ(Paths::DataDir(), c.data);
  }
}

TEST(Paths, AssetsFolderFromEnvironmentOrBesideTheBuild) {
  {
    // The inner scope restores the variable before the second half of the test saves and unsets
    // it.
    EnvVar assets("STRIKEBAR_ASSETS", "/opt/strikebar/assets");
    EXPECT_EQ(Paths::AssetsDir(), "/opt/strikebar/assets");
  }
  // Unset on purpose, so a value from the caller's environment cannot hide the fallback search.
  EnvVar assets("STRIKEBAR_ASSETS", nullptr);
  EXPECT_TRUE(std::filesystem::exists(Paths::AssetsDir() + "/config/settings.json")) << Paths::AssetsDir();
}

TEST(Paths, EnsureDirCreatesOwnerOnlyFoldersAndReportsFailure) {
  TempFolder dir;
  std::string nested = dir.File("a/b/c");
  ASSERT_TRUE(Paths::EnsureDir(nested));
  ASSERT_TRUE(Paths::EnsureDir(nested + "/")) << "an existing folder is fine";
  struct stat st {};
  // Looks at a folder in the middle of the path: the parents made on the way need mode 0700 too,
  // not only the last one.
  ASSERT_EQ(::stat(dir.File("a/b").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A plain file stands where a parent folder is needed, so creating "file/sub" cannot succeed.
  TempFolder::Write(dir.File("file"), "x");
  Log::Clear();
  EXPECT_FALSE(Paths::EnsureDir(dir.File("file/sub")));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_NE(Log::Lines()[0].find(dir.File("file")), std::string::npos) << Log::Lines()[0];
}

}  // namespace
