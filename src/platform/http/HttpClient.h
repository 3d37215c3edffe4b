// One synchronous HTTP GET, behind an interface so that code using it runs without a network.
//
// A backend must provide:
//  - Get(url, maxBytes): block the calling thread until a response arrives or the request fails,
//    and return at most maxBytes of the body; reaching maxBytes early is a success.
//  - ok == true only when a response with a status line arrived, whatever its status; then
//    status holds the final status (after redirects) and error is empty.
//  - ok == false on every other outcome (refused, time-out, bad URL, unsupported scheme, too many
//    redirects), with a short human-readable error; status is 0 and the body is empty.
//  - Never throw, and never touch the network for a URL that is not http:// or https://.
//  - Start(url, maxBytes): the same request for a caller that must not block (the browser's
//    page, which freezes while it waits); the answer, judged as Get's, comes from Poll. The
//    default answers at once with Get's response, so on the desktop both forms act alike.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

struct HttpResponse {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

// One request under way; dropping it forgets the answer, wherever the request has got to.
class HttpRequest {
 public:
  virtual ~HttpRequest();
  // True once the answer is in: it is moved into `out` that once; false while it is awaited.
  virtual bool Poll(HttpResponse& out) = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient();
  virtual HttpResponse Get(const std::string& url, size_t maxBytes) = 0;
  virtual std::unique_ptr<HttpRequest> Start(const std::string& url, size_t maxBytes);
};

}  // namespace platform
