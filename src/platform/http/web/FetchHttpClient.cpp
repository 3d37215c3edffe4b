// The page's HTTP client: the browser's fetch() (see web/fetch.js). A page cannot wait for an
// answer without freezing, so the answer comes through Start's polled request; Get, which would
// have to block, fails at once with a message saying so.
#include <emscripten.h>

#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/http/DefaultHttpClient.h"
#include "platform/services/Application.h"

extern "C" {
int strikebar_fetch_start(const char* url, int maxBytes, int timeoutMs);
int strikebar_fetch_status(int id);
int strikebar_fetch_body_length(int id);
void strikebar_fetch_copy_body(int id, char* to);
int strikebar_fetch_error(int id, char* to, int capacity);
void strikebar_fetch_forget(int id);
}

namespace platform {

namespace {

// The desktop client's whole-request limit, so a probe waits as long in both builds.
constexpr int TIMEOUT_MS = 3000;
constexpr size_t MAX_BODY = 1 << 20;

HttpResponse Failure(const std::string& url, const std::string& error) {
  HttpResponse response;
  response.error = error;
  Log::Info("http: " + url + ": " + error);
  return response;
}

std::string ErrorOf(int id) {
  int length = strikebar_fetch_error(id, nullptr, 0);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  strikebar_fetch_error(id, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

class FetchRequest : public HttpRequest {
 public:
  FetchRequest(std::string url, int id) : url_(std::move(url)), id_(id) {}
  ~FetchRequest() override {
    if (id_) strikebar_fetch_forget(id_);
  }

  bool Poll(HttpResponse& out) override {
    if (!id_) return false;
    int status = strikebar_fetch_status(id_);
    if (status < 0) return false;
    out = status == 0 ? Failure(url_, ErrorOf(id_)) : Answer(status);
    strikebar_fetch_forget(std::exchange(id_, 0));
    return true;
  }

 private:
  HttpResponse Answer(int status) {
    HttpResponse response;
    response.ok = true;
    response.status = status;
    response.body.resize(static_cast<size_t>(strikebar_fetch_body_length(id_)));
    if (!response.body.empty()) strikebar_fetch_copy_body(id_, response.body.data());
    return response;
  }

  std::string url_;
  int id_;
};

class FetchHttpClient : public HttpClient {
 public:
  HttpResponse Get(const std::string& url, size_t) override {
    if (!Application::IsOpenableURL(url)) return Failure(url, "not an http:// or https:// address");
    return Failure(url, "a page cannot wait for an answer; the request needs Start");
  }

  std::unique_ptr<HttpRequest> Start(const std::string& url, size_t maxBytes) override {
    // The same addresses as the desktop's: http and https only, never file: or data:.
    if (!Application::IsOpenableURL(url)) return HttpClient::Start(url, maxBytes);
    int limit = static_cast<int>(maxBytes < MAX_BODY ? maxBytes : MAX_BODY);
    return std::make_unique<FetchRequest>(url, strikebar_fetch_start(url.c_str(), limit, TIMEOUT_MS));
  }
};

}  // namespace

HttpClient& DefaultHttpClient() {
  static FetchHttpClient client;
  return client;
}

}  // namespace platform
