// An HTTP client with canned answers per URL, recording every request, for tests of its users.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace platform {

class FakeHttpClient : public HttpClient {
 public:
  struct Request {
    std::string url;
    size_t maxBytes = 0;
  };

  // The body is cut to the caller's maxBytes, as a real backend would.
  void SetResponse(const std::string& url, long status, std::string body);
  void SetFailure(const std::string& url, std::string error);
  void Clear();

  // A URL without a canned answer fails like an unreachable host.
  HttpResponse Get(const std::string& url, size_t maxBytes) override;
  const std::vector<Request>& Requests() const { return requests_; }

 private:
  std::map<std::string, HttpResponse> responses_;
  std::vector<Request> requests_;
};

}  // namespace platform
