// Canned HTTP answers for tests.
#include "platform/http/FakeHttpClient.h"

namespace platform {

// Answers requests from a map keyed by the exact URL; setting a URL again, as success or failure,
// replaces its earlier answer. Clear also forgets the recorded requests.
void FakeHttpClient::SetResponse(const std::string& url, long status, std::string body) {
  responses_[url] = HttpResponse{true, status, std::move(body), ""};
}

void FakeHttpClient::SetFailure(const std::string& url, std::string error) {
  responses_[url] = HttpResponse{false, 0, "", std::move(error)};
}

void FakeHttpClient::Clear() {
  responses_.clear();
  requests_.clear();
}

HttpResponse FakeHttpClient::Get(const std::string& url, size_t maxBytes) {
  // Recorded before the lookup, so requests that find no answer are listed too.
  requests_.push_back({url, maxBytes});
  auto it = responses_.find(url);
  if (it == responses_.end()) return HttpResponse{false, 0, "", "could not resolve host"};
  // Cutting a copy keeps the stored body whole for a later request with a larger limit.
  HttpResponse response = it->second;
  if (response.body.size() > maxBytes) response.body.resize(maxBytes);
  return response;
}

}  // namespace platform
