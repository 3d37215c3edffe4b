// The program-wide HTTP client.
#include "platform/http/ProcessHttpClient.h"

#include "platform/http/DefaultHttpClient.h"

namespace platform {

namespace {

// Keeps one program-wide pointer that is looked up on every call; while it is null, requests go to
// the default client.
HttpClient*& Installed() {
  static HttpClient* client = nullptr;
  return client;
}

}  // namespace

HttpClient& ProcessHttpClient() {
  HttpClient* installed = Installed();
  return installed ? *installed : DefaultHttpClient();
}

void UseProcessHttpClient(HttpClient* client) { Installed() = client; }

// The previous pointer, null included, is saved before being overwritten, so nested scopes unwind
// in order.
ScopedProcessHttpClient::ScopedProcessHttpClient(HttpClient& client) : before_(Installed()) {
  Installed() = &client;
}

ScopedProcessHttpClient::~ScopedProcessHttpClient() { Installed() = before_; }

}  // namespace platform
