// Recording and replaying the network's answers.
#include "platform/app/replay/HttpRecording.h"

#include "platform/app/replay/InputRecorder.h"
#include "platform/app/replay/ReplayPlayer.h"
#include "platform/core/Log.h"
#include "platform/http/ProcessHttpClient.h"

namespace platform {

// Puts the network's answers into a recording and gives them back in the same order, both behind
// the one Get call. RunHttpClient picks the side, and a recorder wins when both pointers are set.
// The recording client holds only references, so the inner client and the recorder must outlive
// it, while the replaying client owns its copy of the answers.
HttpResponse RecordingHttpClient::Get(const std::string& url, size_t maxBytes) {
  HttpResponse r = inner_.Get(url, maxBytes);
  if (r.body.size() > maxBytes) r.body.resize(maxBytes);
  // The 1 is a placeholder: RecordHttp overwrites it with the current frame.
  recorder_.RecordHttp({1, url, r.ok, r.status, r.body});
  return r;
}

HttpResponse ReplayHttpClient::Get(const std::string& url, size_t maxBytes) {
  HttpResponse r;
  if (next_ >= answers_.size()) {
    r.error = "not in the recording";
    Log::Info("replay: " + url + " was asked for after the recording's last answer; answered as unreachable");
    return r;
  }
  const HttpAnswer& a = answers_[next_];
  if (a.url != url) {
    r.error = "not in the recording";
    Log::Info("replay: " + url + " was asked for where the recording asked for " + a.url +
              "; answered as unreachable");
    return r;
  }
  // Moves on only after a match, so a mismatched request leaves this answer waiting for a later
  // one.
  ++next_;
  r.ok = a.ok;
  r.status = a.ok ? a.status : 0;
  if (a.ok) r.body = a.body.substr(0, maxBytes);
  else r.error = "unreachable when recorded";
  return r;
}

std::unique_ptr<HttpClient> RunHttpClient(InputRecorder* recorder, const ReplayPlayer* player) {
  if (recorder) return std::make_unique<RecordingHttpClient>(ProcessHttpClient(), *recorder);
  if (player) return std::make_unique<ReplayHttpClient>(player->HttpAnswers());
  return nullptr;
}

}  // namespace platform
