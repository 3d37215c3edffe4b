// The desktop's HTTP client: libcurl.
#include "platform/http/DefaultHttpClient.h"

#include "platform/http/CurlHttpClient.h"

namespace platform {

HttpClient& DefaultHttpClient() {
  static CurlHttpClient curl;
  return curl;
}

}  // namespace platform
