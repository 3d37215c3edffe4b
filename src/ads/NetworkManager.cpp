// The probe's request and its reading of the answer; failures only ever mean "not connected".
#include "ads/NetworkManager.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/http/ProcessHttpClient.h"
#include "platform/services/Settings.h"

namespace game {

// Fetches the configured page and judges the connection by its opening text, either blocking in
// CheckConnection or frame by frame through StartCheck and ConnectionCheck::Poll. Both ways end in
// HtmlOf and HasMarker, so the same answer gives the same verdict. Exceptions are caught and
// logged, and count as offline.
platform::Ref<NetworkManager> NetworkManager::Instance;

namespace {

platform::HttpClient*& InjectedClient() {
  static platform::HttpClient* client = nullptr;
  return client;
}

platform::HttpClient& Client() {
  platform::HttpClient* injected = InjectedClient();
  return injected ? *injected : platform::ProcessHttpClient();
}

bool IsSuccess(long status) { return status >= 200 && status <= 298; }

}  // namespace

void NetworkManager::Describe(platform::ClassInfo<NetworkManager>& c) {
  c.Operation("ManualConnect", &NetworkManager::ManualConnect);
  c.Operation("ShowLeaderBoard", &NetworkManager::ShowLeaderBoard);
  c.Operation("SubmitScore", &NetworkManager::SubmitScore);
}

// Affects every manager and takes effect at the next request. The pointer is not owned, so it must
// be reset before its client is destroyed.
void NetworkManager::UseClient(platform::HttpClient* client) { InjectedClient() = client; }

void NetworkManager::OnCreate() {
  if (!Instance) {
    Instance = this;
    GetWorld().DontDestroyOnLoad(&Object());
  } else if (Instance.Get() != this) {
    GetWorld().Destroy(&Object());
  }
}

bool NetworkManager::CheckConnection() {
  const platform::Settings& settings = platform::Settings::Current();
  return HasMarker(GetHtmlFromUri(settings.GetString("probeUrl")), settings.GetString("probeMarker"));
}

bool NetworkManager::HasMarker(const std::string& html, const std::string& marker) {
  // Failures arrive as the empty string and must read as offline whatever the marker is.
  if (html.empty()) return false;
  return html.find(marker) != std::string::npos;
}

std::string NetworkManager::GetHtmlFromUri(const std::string& resource) {
  try {
    return HtmlOf(resource, Client().Get(resource, READ_LENGTH));
  } catch (const std::exception& e) {
    platform::Log::Warning("NetworkManager: " + resource + " failed: " + e.what());
    return "";
  }
}

std::string NetworkManager::HtmlOf(const std::string& resource, const platform::HttpResponse& response) {
  if (!response.ok) return "";  // the client has logged why
  if (!IsSuccess(response.status)) {
    platform::Log::Info("NetworkManager: " + resource + " answered " + std::to_string(response.status));
    return "";
  }
  // One read into a buffer of READ_LENGTH: what the answer did not fill stays NUL.
  std::string html = response.body.substr(0, READ_LENGTH);
  // A 30-byte page becomes 30 bytes and 50 NULs, so even a blank page that was answered differs
  // from a failure. A longer page is cut, and a marker reaching past byte 80 is not found.
  html.resize(READ_LENGTH, '\0');
  return html;
}

ConnectionCheck NetworkManager::StartCheck() {
  const platform::Settings& settings = platform::Settings::Current();
  // Both settings are copied into the check, so changing them later does not affect a probe under
  // way.
  std::string resource = settings.GetString("probeUrl");
  std::string marker = settings.GetString("probeMarker");
  try {
    auto request = Client().Start(resource, READ_LENGTH);
    return ConnectionCheck(std::move(resource), std::move(marker), std::move(request));
  } catch (const std::exception& e) {
    platform::Log::Warning("NetworkManager: " + resource + " failed: " + e.what());
    // A check without a request reports offline at its first poll, so callers need no separate
    // error path.
    return ConnectionCheck();
  }
}

ConnectionCheck::ConnectionCheck(std::string resource, std::string marker,
                                 std::unique_ptr<platform::HttpRequest> request)
    : resource_(std::move(resource)), marker_(std::move(marker)), request_(std::move(request)) {}

// Returns false while the answer is pending. The caller must take `online` at the first true: the
// request is then dropped, and any later poll returns true with `online` false.
bool ConnectionCheck::Poll(bool& online) {
  online = false;
  if (!request_) return true;
  platform::HttpResponse response;
  try {
    if (!request_->Poll(response)) return false;
  } catch (const std::exception& e) {
    platform::Log::Warning("NetworkManager: " + resource_ + " failed: " + e.what());
    request_.reset();
    return true;
  }
  request_.reset();
  online = NetworkManager::HasMarker(NetworkManager::HtmlOf(resource_, response), marker_);
  return true;
}

}  // namespace game
