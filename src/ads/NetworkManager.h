// The connectivity probe: one blocking GET of a configured page, judged by whether its first 80
// characters contain a configured marker text. Also carries the leaderboard operations, which
// do nothing: no leaderboard service is connected. Survives scene loads as the shared instance.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Script.h"
#include "platform/http/HttpClient.h"

namespace game {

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
  // The first 80 characters of the page, padded with NUL characters when it is shorter; the
  // empty string for any failure or a status outside 200..298.
  std::string GetHtmlFromUri(const std::string& resource);

  void ManualConnect() {}
  void ShowLeaderBoard() {}
  void SubmitScore() {}
  bool HasConnected() { return false; }

  void OnCreate() override;
};

}  // namespace game
