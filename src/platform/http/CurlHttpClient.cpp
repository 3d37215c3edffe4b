// libcurl GET with a body cap: the write callback stops the transfer once enough has arrived.
#include "platform/http/CurlHttpClient.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/core/Log.h"
#include "platform/http/CurlLibrary.h"

namespace platform {
namespace {

// Lives on Perform's stack and reaches WriteBody as a raw pointer, so it must outlive the
// easyPerform call.
struct Sink {
  std::string body;
  size_t maxBytes = 0;
  bool capped = false;  // we stopped the transfer ourselves: not a failure
};

// libcurl calls this for each piece of body that arrives. With maxBytes 10, 8 bytes held and 5
// arriving, it takes 2, sets capped and returns 0.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t bytes = size * count;
  try {
    // The body never grows past maxBytes, so this subtraction cannot wrap around.
    size_t take = std::min(bytes, sink->maxBytes - sink->body.size());
    sink->body.append(data, take);
  } catch (...) {
    return 0;  // out of memory: fail the transfer rather than let an exception cross C code
  }
  // A body that lands exactly on the cap counts as capped too, even if nothing more was to come.
  if (sink->body.size() < sink->maxBytes) return bytes;
  sink->capped = true;
  return 0;  // anything but `bytes` makes libcurl stop with CURLE_WRITE_ERROR
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

HttpResponse Failure(std::string error) { return HttpResponse{false, 0, "", std::move(error)}; }

void SetOptions(const CurlLibrary& lib, CURL* curl, const std::string& url, Sink& sink, long connectMs, long totalMs) {
  // Takes the name of libcurl's function so that the calls below go through the pointer held in
  // lib.
  auto curl_easy_setopt = lib.easySetopt;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsHttpUrl sees only the first URL; this holds redirect targets to the same two schemes.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, CurlHttpClient::MAX_REDIRECTS);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, totalMs);
  // Name resolution must not raise signals in a threaded game.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Loopback never goes through a proxy, so local servers answer even when one is configured.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Strikebar/" STRIKEBAR_VERSION);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
}

}  // namespace

// At least 1 ms, since libcurl reads 0 as "no limit" for the total and as its default for
// connecting: 0.0004 s truncates to 0 and becomes 1.
CurlHttpClient::CurlHttpClient(double connectTimeoutSeconds, double totalTimeoutSeconds)
    : connectTimeoutMs_(std::max(1L, static_cast<long>(connectTimeoutSeconds * 1000.0))),
      totalTimeoutMs_(std::max(1L, static_cast<long>(totalTimeoutSeconds * 1000.0))) {}

bool CurlHttpClient::IsHttpUrl(const std::string& url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

HttpResponse CurlHttpClient::Get(const std::string& url, size_t maxBytes) {
  HttpResponse response;
  try {
    response = IsHttpUrl(url) ? Perform(url, maxBytes)
                              : Failure("only http and https URLs are allowed");
  } catch (...) {
    response = Failure("out of memory");
  }
  if (!response.ok) Log::Warning("http: GET " + url + " failed: " + response.error);
  return response;
}

HttpResponse CurlHttpClient::Perform(const std::string& url, size_t maxBytes) const {
  const CurlLibrary* lib = CurlLibrary::Get();
  if (!lib) return Failure(CurlLibrary::Error());
  // Frees the handle on every return below, and when an exception unwinds to Get.
  std::unique_ptr<CURL, void (*)(CURL*)> curl(lib->easyInit(), lib->easyCleanup);
  if (!curl) return Failure("libcurl could not create a request");

  Sink sink;
  sink.maxBytes = maxBytes;
  char errorText[CURL_ERROR_SIZE] = {};
  SetOptions(*lib, curl.get(), url, sink, connectTimeoutMs_, totalTimeoutMs_);
  lib->easySetopt(curl.get(), CURLOPT_ERRORBUFFER, errorText);

  CURLcode code = lib->easyPerform(curl.get());
  long status = 0;
  lib->easyGetinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  // A write error counts as success only when the cap caused it; running out of memory in
  // WriteBody leaves capped false.
  bool finished = code == CURLE_OK || (code == CURLE_WRITE_ERROR && sink.capped);
  // Any HTTP status is ok here, so a 404 comes back with its body and Get logs no warning.
  if (finished && status > 0) return HttpResponse{true, status, std::move(sink.body), ""};
  if (finished) return Failure("no HTTP status line in the response");
  return Failure(errorText[0] != '\0' ? errorText : lib->easyStrerror(code));
}

}  // namespace platform
