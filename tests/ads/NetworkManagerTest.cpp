// The connectivity probe against a loopback server: what counts as connected, the 80-character
// read, and failures that never reach the caller.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "ads/NetworkManager.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/http/FakeHttpClient.h"
#include "platform/prefs/TempFolder.h"
#include "platform/services/Settings.h"
#include "support/LocalHttpServer.h"
#include "support/TestWorld.h"

using game::NetworkManager;
using test::LocalHttpServer;

namespace {

// The tests put a page address and a marker into the settings, then ask a NetworkManager component
// whether that counts as connected, through both the blocking CheckConnection and the polled
// StartCheck. The fixture installs its settings and HTTP client through static calls before it
// creates the component, and takes them out again at the end, so a test may swap in another client
// without restoring the old one. Requests go through a counting wrapper around a curl client,
// which lets a test check how much was asked for as well as the answer.
constexpr const char* MARKER = "probe-ok";

// Passes requests on to another client, noting how much of each body was asked for.
struct CountingClient : platform::HttpClient {
  explicit CountingClient(platform::HttpClient& inner) : inner(inner) {}
  platform::HttpResponse Get(const std::string& url, size_t maxBytes) override {
    // Noted before the request is passed on, so one that fails or throws is counted too.
    asked.push_back(maxBytes);
    return inner.Get(url, maxBytes);
  }
  // Held by reference, so the wrapped client must outlive the wrapper; the fixture declares curl
  // ahead of client for this.
  platform::HttpClient& inner;
  std::vector<size_t> asked;
};

// Fails by exception instead of by a failed response, to show that NetworkManager catches what a
// client throws.
struct ThrowingClient : platform::HttpClient {
  platform::HttpResponse Get(const std::string&, size_t) override { throw std::runtime_error("broken client"); }
};

struct NetworkManagerTest : ::testing::Test {
  NetworkManagerTest() {
    settings.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
    platform::Settings::Use(&settings);
    NetworkManager::UseClient(&client);
    probe = tw.Create("Network")->AddComponent<NetworkManager>();
  }
  // The destructor body runs before the members are destroyed, so the static pointers are cleared
  // while settings and client still exist. It also drops a client local to the test body, which is
  // already gone by now.
  ~NetworkManagerTest() override {
    NetworkManager::UseClient(nullptr);
    platform::Settings::Use(nullptr);
  }

  bool Probe(const std::string& url) {
    settings.Set("probeUrl", url);
    settings.Set("probeMarker", MARKER);
    // Starts as true so that a call which throws, and so assigns nothing, also fails the tests
    // that expect no connection.
    bool connected = true;
    EXPECT_NO_THROW(connected = probe->CheckConnection()) << url;
    return connected;
  }

  // The polled form the browser needs; a client that answers at once answers at the first poll.
  bool Polled(const std::string& url) {
    settings.Set("probeUrl", url);
    settings.Set("probeMarker", MARKER);
    bool connected = true;
    game::ConnectionCheck check = probe->StartCheck();
    EXPECT_TRUE(check.Poll(connected)) << url;
    return connected;
  }

  test::TestWorld tw;
  LocalHttpServer server;
  platform::Settings settings;
  platform::CurlHttpClient curl{1.0, 2.0};
  CountingClient client{curl};
  NetworkManager* probe = nullptr;
};

// The marker has 8 characters: after 72 fillers it ends at character 80 and is found, after 73
// only its first 7 are read. Status 298 still passes and 299 does not, so the range of accepted
// codes stops short of 299. A 200 without the marker, such as a sign-in page, is not a connection.
TEST_F(NetworkManagerTest, ConnectedOnlyForASuccessWithTheMarkerInItsFirst80Characters) {
  struct Case {
    const char* path;
    int status;
    std::string body;
    bool connected;
  } cases[] = {
      {"/ok", 200, std::string("<html><title>") + MARKER + "</title></html>", true},
      {"/edge", 200, std::string(72, 'x') + MARKER, true},  // ends at character 80
      {"/298", 298, MARKER, true},
      {"/portal", 200, "<html>Sign in to the hotel network</html>", false},
      {"/straddle", 200, std::string(73, 'x') + MARKER, false},
      {"/late", 200, std::string(200, 'x') + MARKER, false},
      {"/empty", 204, "", false},
      {"/299", 299, MARKER, false},
      {"/gone", 404, MARKER, false},
      {"/broken", 500, MARKER, false},
  };
  for (const Case& c : cases) server.Route(c.path, c.status, c.body);
  for (const Case& c : cases) {
    EXPECT_EQ(Probe(server.Url(c.path)), c.connected) << c.path;
    EXPECT_EQ(Polled(server.Url(c.path)), c.connected) << c.path;
  }
}

TEST_F(NetworkManagerTest, RedirectsAreFollowed) {
  server.Route("/ok", 200, MARKER);
  server.Redirect("/moved", server.Url("/ok"));
  EXPECT_TRUE(Probe(server.Url("/moved")));
}

TEST_F(NetworkManagerTest, FailedRequestsAreNotConnected) {
  server.Hang("/silent");
  platform::CurlHttpClient impatient(0.2, 0.5);
  CountingClient quick(impatient);
  NetworkManager::UseClient(&quick);
  EXPECT_FALSE(Probe("http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusedPort()) + "/"));
  EXPECT_FALSE(Probe(server.Url("/silent")));
  EXPECT_FALSE(Probe("ftp://127.0.0.1/"));
  // Counted before the polled calls below: one request for each of the three probes, so even the
  // ftp address was handed to the client and nothing was tried twice.
  EXPECT_EQ(quick.asked.size(), 3u);
  EXPECT_FALSE(Polled(server.Url("/silent")));
  EXPECT_FALSE(Polled("ftp://127.0.0.1/"));
}

TEST_F(NetworkManagerTest, AClientThatThrowsStillOnlyMeansNotConnected) {
  ThrowingClient throwing;
  NetworkManager::UseClient(&throwing);
  EXPECT_FALSE(Probe(server.Url("/ok")));
  EXPECT_FALSE(Polled(server.Url("/ok")));
  std::string html = "unset";
  EXPECT_NO_THROW(html = probe->GetHtmlFromUri(server.Url("/ok")));
  EXPECT_EQ(html, "");
}

TEST_F(NetworkManagerTest, ShortPageIsPaddedWithNulTo80Characters) {
  server.Route("/short", 200, "<p>hi</p>");
  std::string html = probe->GetHtmlFromUri(server.Url("/short"));
  // A page that was read always comes back at full length, 9 characters of text and 71 NULs here,
  // while a failure gives an empty string.
  ASSERT_EQ(html.size(), NetworkManager::READ_LENGTH);
  EXPECT_EQ(html.substr(0, 9), "<p>hi</p>");
  EXPECT_EQ(html.substr(9), std::string(71, '\0'));
}

TEST_F(NetworkManagerTest, FailureGivesTheEmptyString) {
  EXPECT_EQ(probe->GetHtmlFromUri(server.Url("/nowhere")), "");  // 404
  EXPECT_EQ(probe->GetHtmlFromUri("http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusedPort()) + "/"), "");
}

TEST_F(NetworkManagerTest, AHugePageCostsOnly80Characters) {
  server.Stream("/big", 8 * 1024 * 1024);
  EXPECT_EQ(probe->GetHtmlFromUri(server.Url("/big")), LocalHttpServer::Pattern(0, 80));
  // The braces make a list with the single element 80, so this checks both that one request was
  // made and that the limit reached the client, instead of the page being cut afterwards.
  EXPECT_EQ(client.asked, std::vector<size_t>{80});
}

TEST_F(NetworkManagerTest, EveryCheckAsksAgain) {
  server.Route("/ok", 200, MARKER);
  EXPECT_TRUE(Probe(server.Url("/ok")));
  // The same address now answers 503, so a remembered first result would show up as a wrong
  // answer, and the hit count would stay at 1.
  server.Route("/ok", 503, MARKER);
  EXPECT_FALSE(Probe(server.Url("/ok")));
  EXPECT_EQ(server.Hits("/ok"), 2);
}

TEST_F(NetworkManagerTest, LeaderboardOperationsDoNothing) {
  platform::FakeHttpClient fake;
  NetworkManager::UseClient(&fake);
  for (const char* op : {"ManualConnect", "ShowLeaderBoard", "SubmitScore"})
    EXPECT_TRUE(platform::Registry::Invoke(*probe, op, {})) << op;
  EXPECT_FALSE(probe->HasConnected());
  EXPECT_TRUE(fake.Requests().empty());
}

TEST_F(NetworkManagerTest, ShippedSettingsProbeAnHttpPageForAMarker) {
  platform::Settings shipped;
  shipped.LoadDefaults(test::TestWorld::AssetsDir() + "/config/settings.json");
  EXPECT_TRUE(platform::CurlHttpClient::IsHttpUrl(shipped.GetString("probeUrl")));
  EXPECT_FALSE(shipped.GetString("probeMarker").empty());
  // A marker longer than the read could never be found, and every check would then say not
  // connected.
  EXPECT_LE(shipped.GetString("probeMarker").size(), NetworkManager::READ_LENGTH);
}

TEST_F(NetworkManagerTest, ACopyFromALaterLoadRemovesItself) {
  testsupport::TempFolder folder;
  std::string scene = folder.File("network_scene.json");
  std::ofstream(scene) << R"({"objects": [{"name": "Network", "components": [{"type": "NetworkManager"}]}]})";
  // The fixture's own component has to go, and Instance has to be cleared, so that the first load
  // below supplies the instance. From here on probe must not be used.
  tw.World().Destroy(&probe->GetObject());
  tw.Step();
  NetworkManager::Instance.Reset();
  tw.LoadScene(scene);
  NetworkManager* first = NetworkManager::Instance.Get();
  ASSERT_NE(first, nullptr);
  tw.LoadScene(scene);
  // The step gives the surplus copy time to be removed before the roots are counted.
  tw.Step();
  EXPECT_EQ(NetworkManager::Instance.Get(), first);
  int probes = 0;
  for (platform::SceneObject* r : tw.World().Roots())
    if (r->GetComponent<NetworkManager>()) ++probes;
  EXPECT_EQ(probes, 1);
}

}  // namespace
