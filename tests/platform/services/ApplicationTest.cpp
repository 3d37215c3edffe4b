// Quit flag, which addresses may be opened, and the package identifier.
#include "platform/services/Application.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/services/Paths.h"
#include "platform/services/Settings.h"

using platform::Application;
using platform::Log;

namespace {

// Checks the quit flag, the filter on web addresses and the package identifier through static
// functions of Application. That state and the log belong to the whole process, so the fixture
// resets them before each test. An address given to OpenURL is either refused with a log line or
// ends up both in the list OpenedURLs returns and at the opener a test has installed.
class ApplicationTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Application::ClearOpenedURLs();
    Application::SetUrlOpener(nullptr);
    Application::ResetQuit();
  }
  // An opener may capture a test's locals by reference, as the one filling "handed" does, so it
  // must not outlive the test.
  void TearDown() override { Application::SetUrlOpener(nullptr); }
};

TEST_F(ApplicationTest, QuitOnlyRaisesAFlag) {
  EXPECT_FALSE(Application::QuitRequested());
  Application::Quit();
  // A second request changes nothing: one ResetQuit still lowers the flag.
  Application::Quit();
  EXPECT_TRUE(Application::QuitRequested());
  Application::ResetQuit();
  EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(ApplicationTest, OpensOnlyWebAddresses) {
  std::vector<std::string> handed;
  Application::SetUrlOpener([&](const std::string& url) { handed.push_back(url); return true; });
  // Accepted are http and https in either letter case, followed by "//" and a host that is not
  // empty; a port alone is no host. Spaces and control characters refuse the address. The row with
  // the zero byte is joined from std::string parts, because a plain literal would end at that
  // byte.
  struct Case { std::string url; bool accepted; } cases[] = {
      {"https://example.org/app?id=1#top", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/", true},
      {"https://user@host:8080/path", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"ftp://x", false},
      {"https://", false},
      {"http:///path", false},
      {"https://:443/", false},
      {"https:example.org", false},
      {"https://exa mple.org", false},
      {"https://example.org/\nSet-Cookie: x", false},
      {"https://example.org/\t", false},
      {std::string("https://example.org/") + '\0' + "x", false},
      {" https://example.org", false},
      {"xhttps://example.org", false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Cleared for each row, so a refusal logged for an earlier address cannot satisfy the check
    // for this one.
    Log::Clear();
    EXPECT_EQ(Application::OpenURL(c.url), c.accepted);
    if (c.accepted) {
      expected.push_back(c.url);
    } else {
      EXPECT_TRUE(Log::Contains("refused to open"));
    }
  }
  // Comparing whole lists also proves the order and that no address was recorded twice.
  EXPECT_EQ(Application::OpenedURLs(), expected);
  EXPECT_EQ(handed, expected) << "refused addresses never reach the opener";
}

TEST_F(ApplicationTest, RefusalLogShowsControlCharactersEscaped) {
  Application::OpenURL("bad\nline");
  ASSERT_EQ(Log::Lines().size(), 1u);
  // The line feed is byte 0x0a and must appear as the four characters \x0a, which keeps the
  // refusal on one log line.
  EXPECT_NE(Log::Lines()[0].find("bad\\x0aline"), std::string::npos) << Log::Lines()[0];
}

TEST_F(ApplicationTest, FailingOpenerIsReportedButAddressRecorded) {
  Application::SetUrlOpener([](const std::string&) { return false; });
  EXPECT_FALSE(Application::OpenURL("https://example.org"));
  EXPECT_EQ(Application::OpenedURLs().size(), 1u);
  EXPECT_TRUE(Log::Contains("could not open https://example.org"));
}

TEST_F(ApplicationTest, PackageIdentifierComesFromSettings) {
  platform::Settings settings;
  settings.LoadDefaults(platform::Paths::AssetsDir() + "/config/settings.json");
  platform::Settings::Use(&settings);
  EXPECT_EQ(Application::PackageIdentifier(), "com.strikebar.game");
  ASSERT_TRUE(settings.Set("packageIdentifier", "com.example.other"));
  EXPECT_EQ(Application::PackageIdentifier(), "com.example.other");
  // Detaches the local settings before they are destroyed; without any in use the identifier reads
  // as empty.
  platform::Settings::Use(nullptr);
  EXPECT_EQ(Application::PackageIdentifier(), "");
}

}  // namespace
