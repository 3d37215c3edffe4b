// The libcurl backend of HttpClient: http(s) only, few redirects, short time-outs, capped body.
#pragma once

#include "platform/http/HttpClient.h"

namespace platform {

class CurlHttpClient : public HttpClient {
 public:
  static constexpr double DEFAULT_CONNECT_TIMEOUT_SECONDS = 2.0;
  static constexpr double DEFAULT_TOTAL_TIMEOUT_SECONDS = 3.0;
  static constexpr long MAX_REDIRECTS = 5;

  explicit CurlHttpClient(double connectTimeoutSeconds = DEFAULT_CONNECT_TIMEOUT_SECONDS,
                          double totalTimeoutSeconds = DEFAULT_TOTAL_TIMEOUT_SECONDS);

  HttpResponse Get(const std::string& url, size_t maxBytes) override;

  // True for URLs starting with http:// or https:// (scheme in any case).
  static bool IsHttpUrl(const std::string& url);

 private:
  HttpResponse Perform(const std::string& url, size_t maxBytes) const;

  long connectTimeoutMs_;
  long totalTimeoutMs_;
};

}  // namespace platform
