// Settings layers, the checks on the user's file and the command line, and fatal defaults.
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/prefs/TempFolder.h"
#include "platform/services/OddFiles.h"

using nlohmann::json;
using platform::ContentError;
using platform::Log;
using platform::Settings;
using testsupport::TempFolder;

namespace {

// Checks how settings are layered and what happens to bad input at each layer. The fixture loads
// these defaults from a temporary file, its LoadUser puts a user file over them, and Set puts
// command-line values on top. The defaults also fix which keys exist and what type each one takes.
// Bad defaults throw a ContentError, while bad values in the upper layers are logged and the value
// below stands. Reads that cannot be answered return the caller's fallback, and ThrowIfFaulty
// later reports the first of them. The log and the settings in use are process-wide, so tests
// reset them.
const char* DEFAULTS = R"({"name": "base", "volume": 0.5, "count": 3, "flag": false,
                          "fromUser": 1, "fromFlag": "d"})";

class SettingsTest : public testing::Test {
 protected:
  // The log is cleared before the defaults load, so a test that expects an empty log also proves
  // that loading them was silent. The defaults come first because user values are checked against
  // them.
  void SetUp() override {
    Log::Clear();
    TempFolder::Write(defaults, DEFAULTS);
    settings.LoadDefaults(defaults);
  }
  void LoadUser(const std::string& text) {
    TempFolder::Write(user, text);
    settings.LoadUser(user);
  }
  // Must stay above the paths and be the first member: members are initialised in order of
  // declaration, and both paths call dir.File.
  TempFolder dir;
  std::string defaults = dir.File("defaults.json"), user = dir.File("user.json");
  Settings settings;
};

TEST_F(SettingsTest, LayersDefaultsThenUserThenCommandLine) {
  LoadUser(R"({"fromUser": 2, "fromFlag": "u", "volume": 1})");
  EXPECT_TRUE(settings.Set("fromFlag", "f"));
  EXPECT_TRUE(settings.Set("volume", 0.25));
  EXPECT_EQ(settings.GetString("name"), "base");
  EXPECT_EQ(settings.GetInt("fromUser"), 2);
  EXPECT_EQ(settings.GetString("fromFlag"), "f");
  // All three layers hold this key, 0.5, then 1, then 0.25, and the topmost wins.
  EXPECT_FLOAT_EQ(settings.GetFloat("volume"), 0.25f);
  EXPECT_EQ(settings.GetInt("count"), 3);
  // The fallback is the opposite of the stored value, so a false can only come from the defaults.
  EXPECT_FALSE(settings.GetBool("flag", true));
  // The streamed message is evaluated only when the check fails, so indexing the first line is
  // fine with an empty log.
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0];
}

TEST_F(SettingsTest, UnknownKeysAndWrongTypesAreNamedAndIgnored) {
  // The type comes from the default: "count" is a whole number, so both the text "3" and 2.5 are
  // refused, and neither does 1 pass for a bool nor true for a number.
  struct Case { const char* key; json value; const char* logged; } cases[] = {
      {"colour", "red", "unknown key \"colour\""},
      {"count", "3", "\"count\""},
      {"count", 2.5, "\"count\""},
      {"flag", 1, "\"flag\""},
      {"name", json::array(), "\"name\""},
      {"volume", true, "\"volume\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Log::Clear();
    EXPECT_FALSE(settings.Set(c.key, c.value));
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(c.logged), std::string::npos) << Log::Lines()[0];
  }
  Log::Clear();
  LoadUser(R"({"colour": "red", "count": "3", "volume": 2})");
  // One line per bad key; "volume" is taken without a message, so good entries survive next to bad
  // ones.
  EXPECT_EQ(Log::Lines().size(), 2u);
  EXPECT_TRUE(Log::Contains("\"colour\"") && Log::Contains("\"count\""));
  EXPECT_TRUE(Log::Contains(user));
  EXPECT_FALSE(settings.Has("colour"));
  EXPECT_EQ(settings.GetInt("count"), 3);
  EXPECT_FLOAT_EQ(settings.GetFloat("volume"), 2.0f) << "a whole number is a fine float";
  // The check goes by the default 0.5, not by the 2 just loaded; otherwise a fraction would be
  // refused here.
  EXPECT_TRUE(settings.Set("volume", 0.75)) << "still a float after a whole-number override";
}

TEST_F(SettingsTest, BrokenOrMissingUserFileIsIgnored) {
  // The first text is cut off; the other two are valid JSON but not objects, so they hold no keys.
  for (const char* text : {"{\"count\": ", "[1]", "\"text\""}) {
    SCOPED_TRACE(text);
    Log::Clear();
    LoadUser(text);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(user), std::string::npos) << Log::Lines()[0];
    EXPECT_EQ(settings.GetInt("count"), 3);
  }
  Log::Clear();
  settings.LoadUser(dir.File("absent.json"));
  // Having no user file is normal and must not be logged.
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsTest, UserFileThatIsNotASmallRegularFileIsRefusedUnread) {
  for (const testsupport::OddFile& odd : testsupport::OddFiles()) {
    SCOPED_TRACE(odd.name);
    TempFolder folder;
    std::string file = folder.File("settings.json");
    // Uses the real size limit of Settings, so the last kind is one byte too long. The link to
    // /dev/zero has no end, so reading it through would never finish.
    ASSERT_TRUE(odd.make(file, Settings::MAX_USER_FILE_BYTES));
    Log::Clear();
    settings.LoadUser(file);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(file), std::string::npos) << Log::Lines()[0];
    EXPECT_NE(Log::Lines()[0].find(odd.named), std::string::npos) << Log::Lines()[0];
    EXPECT_EQ(settings.GetInt("count"), 3);
  }
}

TEST_F(SettingsTest, BrokenDefaultsAreFatalAndNameTheFile) {
  // A null text means the file is never written, which gives the unreadable case.
  struct Case { const char* name; const char* text; const char* expected; } cases[] = {
      {"absent.json", nullptr, "readable"},
      {"truncated.json", "{\"a\": ", "valid JSON"},
      {"list.json", "[1, 2]", "object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = dir.File(c.name);
    if (c.text) TempFolder::Write(file, c.text);
    Settings fresh;
    try {
      fresh.LoadDefaults(file);
      // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would leave the test.
      ADD_FAILURE() << "no ContentError";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), file);
      EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(SettingsTest, MissingOrMistypedReadsAreFaultsOfTheDefaultsFile) {
  EXPECT_NO_THROW(settings.ThrowIfFaulty());
  EXPECT_EQ(settings.GetInt("nothing", 9), 9);
  EXPECT_EQ(settings.GetInt("nothing", 9), 9);
  // A key that exists with another type counts as a fault too and yields the fallback, whereas
  // reading the whole number as a float below is allowed.
  EXPECT_EQ(settings.GetString("count", "x"), "x");
  EXPECT_EQ(settings.GetInt("volume", -1), -1) << "a fraction is not an integer";
  EXPECT_FLOAT_EQ(settings.GetFloat("count"), 3.0f);
  EXPECT_TRUE(settings.GetBool("name", true));
  EXPECT_TRUE(Log::Lines().empty()) << "the one message is ThrowIfFaulty's";
  try {
    settings.ThrowIfFaulty();
    ADD_FAILURE() << "no ContentError";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), defaults);
    // Later reads of "count", "volume" and "name" were faulty as well, but must not replace the
    // first one.
    EXPECT_EQ(e.JsonPath(), "/nothing") << "the first fault is the one reported";
  }
}

// With no defaults file to blame, a missing key is only logged, once however often it is read, and
// ThrowIfFaulty stays quiet.
TEST(Settings, WithoutDefaultsReadsFallBackWithOneWarningPerKey) {
  Log::Clear();
  Settings none;
  EXPECT_EQ(none.GetInt("nothing", 9), 9);
  EXPECT_EQ(none.GetInt("nothing", 9), 9);
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_NO_THROW(none.ThrowIfFaulty());
}

TEST_F(SettingsTest, NumbersNoSettingCanHoldAreRefused) {
  // In the defaults they are fatal; from the user's file or a flag they are ignored by name.
  for (const char* number : {"18446744073709551615", "2147483648", "-2147483649", "1e39", "1e400"}) {
    SCOPED_TRACE(number);
    std::string file = dir.File("numbers.json");
    TempFolder::Write(file, std::string("{\"count\": ") + number + "}");
    // The whole numbers lie just outside a 32-bit int or far above it; 1e39 is beyond a float
    // (about 3.4e38) and 1e400 beyond a double.
    Settings fresh;
    EXPECT_THROW(fresh.LoadDefaults(file), ContentError);
    Log::Clear();
    LoadUser(std::string("{\"count\": ") + number + ", \"volume\": " + number + "}");
    EXPECT_EQ(settings.GetInt("count"), 3);
    // Even 2147483648, which a float could hold, is refused for "volume": whole numbers must fit
    // an int whatever the type of the setting.
    EXPECT_FLOAT_EQ(settings.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(Log::Lines().empty());
  }
  EXPECT_FALSE(settings.Set("count", json(18446744073709551615ull)));
  EXPECT_EQ(settings.GetInt("count"), 3);
  // Refused user and flag values are not faults of the defaults, so nothing is thrown.
  EXPECT_NO_THROW(settings.ThrowIfFaulty());
}

TEST(Settings, ShippedDefaultsLoadAndCurrentFallsBack) {
  TempFolder config;
  ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
  Settings shipped;
  // The configuration folder points at an empty temporary one, so the settings of whoever runs the
  // test cannot change the result.
  shipped.LoadStandardFiles();
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(shipped.GetString("packageIdentifier"), "com.strikebar.game");
  EXPECT_EQ(shipped.GetString("window"), "1280x720");
  EXPECT_FALSE(shipped.GetBool("devKeys", true));
  EXPECT_FALSE(shipped.GetBool("fullscreen", true));

  Settings::Use(nullptr);
  // With nothing in use Current still returns an object that can be read, and its reads give the
  // fallback.
  EXPECT_EQ(Settings::Current().GetInt("count", 5), 5);
  Settings::Use(&shipped);
  EXPECT_EQ(&Settings::Current(), &shipped);
  // Use keeps the address, as the check above shows, so it must be cleared before "shipped" is
  // destroyed.
  Settings::Use(nullptr);
}

}  // namespace
