// The HTTP client the whole program uses unless a caller brings its own: the backend's default
// (libcurl on the desktop), or the client the app installs (a recording's or a replay's).
#pragma once

#include "platform/http/HttpClient.h"

namespace platform {

HttpClient& ProcessHttpClient();
// The client stays owned by the caller; nullptr returns to the default.
void UseProcessHttpClient(HttpClient* client);

// Installs a client for a scope and puts back the one before it.
class ScopedProcessHttpClient {
 public:
  explicit ScopedProcessHttpClient(HttpClient& client);
  ~ScopedProcessHttpClient();
  ScopedProcessHttpClient(const ScopedProcessHttpClient&) = delete;
  ScopedProcessHttpClient& operator=(const ScopedProcessHttpClient&) = delete;

 private:
  HttpClient* before_;
};

}  // namespace platform
