// The libcurl client against a loopback server: statuses, failures, redirects and the body cap.
#include <gtest/gtest.h>

#include "platform/http/CurlHttpClient.h"
#include "support/LocalHttpServer.h"

using platform::CurlHttpClient;
using platform::HttpResponse;
using test::LocalHttpServer;

namespace {

// Drives the client's Get against a local server and reads each outcome from four fields of the
// answer: ok, status, body and error. SetUp registers the shared routes afresh for every test, and
// some tests add their own for hanging, streaming or redirecting before they fetch. The cap on
// body bytes goes in with each request.
constexpr size_t PROBE_BYTES = 80;

class CurlHttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Route("/page", 200, "<html>hello</html>", {{"Content-Type", "text/html"}});
    server.Route("/error", 500, "boom");
    server.Redirect("/moved", server.Url("/page"));
    // /hopN answers after N redirects, each one relative.
    server.Route("/hop0", 200, "arrived");
    // Runs to 6 so that one chain is a single redirect too long for a client that follows five.
    for (int i = 1; i <= 6; ++i)
      server.Redirect("/hop" + std::to_string(i), "/hop" + std::to_string(i - 1));
  }

  // Declared before the client so that it outlives it: members are destroyed in reverse order.
  LocalHttpServer server;
  CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, AnyStatusLineIsAnAnswer) {
  struct Case { const char* path; long status; const char* body; } cases[] = {
      {"/page", 200, "<html>hello</html>"},
      {"/nowhere", 404, "not found"},
      {"/error", 500, "boom"}};
  // ok tells whether an answer arrived, not whether its status is a good one, so 404 and 500 pass
  // with an empty error.
  for (const Case& c : cases) {
    HttpResponse r = client.Get(server.Url(c.path), 4096);
    EXPECT_TRUE(r.ok) << c.path << ": " << r.error;
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.body, c.body) << c.path;
    EXPECT_TRUE(r.error.empty()) << c.path;
  }
}

TEST_F(CurlHttpClientTest, RefusedConnectionIsAFailure) {
  std::string port = std::to_string(LocalHttpServer::RefusedPort());
  HttpResponse r = client.Get("http://127.0.0.1:" + port + "/", 80);
  EXPECT_FALSE(r.ok);
  // No status line came, so the status stays 0.
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.body.empty());
  EXPECT_FALSE(r.error.empty());
}

TEST_F(CurlHttpClientTest, FollowsUpToFiveRedirects) {
  HttpResponse moved = client.Get(server.Url("/moved"), 4096);
  EXPECT_TRUE(moved.ok) << moved.error;
  EXPECT_EQ(moved.status, 200);
  EXPECT_EQ(moved.body, "<html>hello</html>");

  HttpResponse five = client.Get(server.Url("/hop5"), 4096);
  EXPECT_TRUE(five.ok) << five.error;
  EXPECT_EQ(five.body, "arrived");

  HttpResponse six = client.Get(server.Url("/hop6"), 4096);
  EXPECT_FALSE(six.ok);
  EXPECT_FALSE(six.error.empty());
  // From /hop6, five redirects end at /hop1, whose own redirect would be the sixth, so /hop0 keeps
  // the one hit from /hop5.
  EXPECT_EQ(server.Hits("/hop0"), 1);  // only the five-hop chain got there
}

TEST_F(CurlHttpClientTest, RedirectToAnotherSchemeIsNotFollowed) {
  server.Redirect("/to-file", "file:///etc/passwd");
  HttpResponse r = client.Get(server.Url("/to-file"), 4096);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());
}

TEST_F(CurlHttpClientTest, SilentServerTimesOut) {
  server.Hang("/silent");
  CurlHttpClient impatient(0.2, 0.5);
  HttpResponse r = impatient.Get(server.Url("/silent"), 80);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  // One hit shows that the request did reach the server and was not retried after the timeout.
  EXPECT_EQ(server.Hits("/silent"), 1);
}

TEST_F(CurlHttpClientTest, BodyIsCutAtMaxBytes) {
  constexpr size_t BIG = 6 * 1024 * 1024;
  server.Stream("/big", BIG);
  for (size_t maxBytes : {size_t{0}, size_t{1}, PROBE_BYTES, size_t{200000}}) {
    HttpResponse r = client.Get(server.Url("/big"), maxBytes);
    // Reaching the cap is a success: the status stays 200 and the body is a prefix. A cap of 0
    // gives an empty body with ok still true.
    EXPECT_TRUE(r.ok) << maxBytes << ": " << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, LocalHttpServer::Pattern(0, maxBytes)) << maxBytes;
  }
}

TEST_F(CurlHttpClientTest, BodyUpToMaxBytesArrivesWhole) {
  constexpr size_t MEDIUM = 3 * 1024 * 1024;
  server.Stream("/medium", MEDIUM);
  // The cap equals the body's length, 3145728 bytes, so losing the last byte or failing on merely
  // reaching the cap would show here.
  HttpResponse whole = client.Get(server.Url("/medium"), MEDIUM);
  EXPECT_TRUE(whole.ok) << whole.error;
  EXPECT_EQ(whole.body, LocalHttpServer::Pattern(0, MEDIUM));

  HttpResponse shorter = client.Get(server.Url("/page"), PROBE_BYTES);
  EXPECT_TRUE(shorter.ok) << shorter.error;
  EXPECT_EQ(shorter.body, "<html>hello</html>");
}

TEST_F(CurlHttpClientTest, OnlyHttpAndHttpsUrlsAreFetched) {
  // httpx begins with http yet must be refused, so comparing a prefix is not enough.
  const char* refused[] = {"file:///etc/passwd", "ftp://127.0.0.1/readme", "gopher://127.0.0.1/",
                           "httpx://127.0.0.1/", "//127.0.0.1/page", "", "not a url"};
  for (const char* url : refused) {
    HttpResponse r = client.Get(url, 4096);
    EXPECT_FALSE(r.ok) << url;
    EXPECT_TRUE(r.body.empty()) << url;
    EXPECT_FALSE(r.error.empty()) << url;
  }
  // The scheme is case-insensitive.
  std::string upper = "HTTP" + server.Url("/page").substr(4);
  EXPECT_TRUE(client.Get(upper, 4096).ok);
}

}  // namespace
