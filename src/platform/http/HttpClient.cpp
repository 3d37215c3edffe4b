// The interface's out-of-line parts: its vtable's home, and the request that answers at once.
#include "platform/http/HttpClient.h"

#include <utility>

namespace platform {

namespace {

class AnsweredRequest : public HttpRequest {
 public:
  explicit AnsweredRequest(HttpResponse response) : response_(std::move(response)) {}
  bool Poll(HttpResponse& out) override {
    if (taken_) return false;
    out = std::move(response_);
    taken_ = true;
    return true;
  }

 private:
  HttpResponse response_;
  bool taken_ = false;
};

}  // namespace

HttpRequest::~HttpRequest() = default;
HttpClient::~HttpClient() = default;

std::unique_ptr<HttpRequest> HttpClient::Start(const std::string& url, size_t maxBytes) {
  return std::make_unique<AnsweredRequest>(Get(url, maxBytes));
}

}  // namespace platform
