// The probe's request and its reading of the answer; failures only ever mean "not connected".
#include "ads/NetworkManager.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/http/ProcessHttpClient.h"
#include "platform/services/Settings.h"

namespace game {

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
  std::string text = GetHtmlFromUri(settings.GetString("probeUrl"));
  if (text.empty()) return false;
  return text.find(settings.GetString("probeMarker")) != std::string::npos;
}

std::string NetworkManager::GetHtmlFromUri(const std::string& resource) {
  std::string html;
  try {
    platform::HttpResponse response = Client().Get(resource, READ_LENGTH);
    if (!response.ok) return "";  // the client has logged why
    if (!IsSuccess(response.status)) {
      platform::Log::Info("NetworkManager: " + resource + " answered " + std::to_string(response.status));
      return "";
    }
    // One read into a buffer of READ_LENGTH: what the answer did not fill stays NUL.
    html = response.body.substr(0, READ_LENGTH);
    html.resize(READ_LENGTH, '\0');
  } catch (const std::exception& e) {
    platform::Log::Warning("NetworkManager: " + resource + " failed: " + e.what());
    return "";
  }
  return html;
}

}  // namespace game
