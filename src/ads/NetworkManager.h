// The connectivity probe: one blocking GET of a configured page, judged by whether its first 80
// characters contain a configured marker text. Also carries the leaderboard operations, which
// do nothing: no leaderboard service is connected. Survives scene loads as the shared instance.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Script.h"
#include "platform/http/HttpClient.h"

namespace game {

// One probe under way, for callers that wait for it frame by frame instead of blocking (the
// browser answers a request only after the page has returned to it). Judged as CheckConnection.
class ConnectionCheck {
 public:
  ConnectionCheck() = default;  // no probe: answers "offline" at the first poll
  ConnectionCheck(std::string resource, std::string marker, std::unique_ptr<platform::HttpRequest> request);
  // True once the answer is in `online`.
  bool Poll(bool& online);

 private:
  std::string resource_;
  std::string marker_;
  std::unique_ptr<platform::HttpRequest> request_;
};

class NetworkManager : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<NetworkManager>& c);
  static platform::Ref<NetworkManager> Instance;

  static constexpr size_t READ_LENGTH = 80;

  // The client every probe uses; it stays owned by the caller. nullptr returns to the program's
  // own client (libcurl with its default time-outs, or a recording's or a replay's).
  static void UseClient(platform::HttpClient* client);

  // Requests the page named by the setting "probeUrl" and looks for "probeMarker" in its start.
  bool CheckConnection();
  // The same request and judgement, answered through Poll (at the first poll on the desktop).
  ConnectionCheck StartCheck();
  // The first 80 characters of the page, padded with NUL characters when it is shorter; the
  // empty string for any failure or a status outside 200..298.
  std::string GetHtmlFromUri(const std::string& resource);
  // GetHtmlFromUri's reading of an answer that has come in.
  static std::string HtmlOf(const std::string& resource, const platform::HttpResponse& response);
  static bool HasMarker(const std::string& html, const std::string& marker);

  void ManualConnect() {}
  void ShowLeaderBoard() {}
  void SubmitScore() {}
  bool HasConnected() { return false; }

  void OnCreate() override;
};

}  // namespace game
