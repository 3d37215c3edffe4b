// The browser build's HTTP client for now: every request fails as an unreachable host would, so
// the connectivity probe reports offline. A request through the browser's fetch replaces it.
#include "platform/http/DefaultHttpClient.h"

namespace platform {

namespace {

class UnreachableHttpClient : public HttpClient {
 public:
  HttpResponse Get(const std::string&, size_t) override {
    HttpResponse response;
    response.error = "no network in this build of the page";
    return response;
  }
};

}  // namespace

HttpClient& DefaultHttpClient() {
  static UnreachableHttpClient client;
  return client;
}

}  // namespace platform
