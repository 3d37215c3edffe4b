// The network's answers as input of a run: a recording writes each one to the replay file, and a
// replay answers from the file instead of the network. The app installs one of these as the
// program's HTTP client (ProcessHttpClient) for the run.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/replay/ReplayFormat.h"
#include "platform/http/HttpClient.h"

namespace platform {

class InputRecorder;
class ReplayPlayer;

// Asks `inner` and writes its answer (the body as the caller read it) through the recorder.
class RecordingHttpClient : public HttpClient {
 public:
  RecordingHttpClient(HttpClient& inner, InputRecorder& recorder) : inner_(inner), recorder_(recorder) {}
  HttpResponse Get(const std::string& url, size_t maxBytes) override;

 private:
  HttpClient& inner_;
  InputRecorder& recorder_;
};

// Gives the recorded answers in order. A request for another URL than the next recorded one,
// or beyond the last, answers as unreachable with one log line: the run has gone another way
// than the recording, and the network is never asked.
class ReplayHttpClient : public HttpClient {
 public:
  explicit ReplayHttpClient(std::vector<HttpAnswer> answers) : answers_(std::move(answers)) {}
  HttpResponse Get(const std::string& url, size_t maxBytes) override;

 private:
  std::vector<HttpAnswer> answers_;
  size_t next_ = 0;
};

// The client a run installs: the recorder's wrapper around the program's own when recording,
// the recorded answers when replaying, none otherwise.
std::unique_ptr<HttpClient> RunHttpClient(InputRecorder* recorder, const ReplayPlayer* player);

}  // namespace platform
