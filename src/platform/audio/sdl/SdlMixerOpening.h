// SdlMixer::Open on a thread of its own: where no sound server answers, trying each way to a
// device takes a tenth of a second, which the window's first frame need not wait for. Start it
// once SDL's video is up (SDL's subsystems are started one thread at a time).
#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "platform/audio/Mixer.h"

struct SDL_Thread;

namespace platform {

class SdlMixer;

class SdlMixerOpening {
 public:
  SdlMixerOpening();   // opens on the calling thread when no thread can be started
  ~SdlMixerOpening();  // waits for the opening; closes a device nobody took
  SdlMixerOpening(const SdlMixerOpening&) = delete;
  SdlMixerOpening& operator=(const SdlMixerOpening&) = delete;

  // nullopt while opening; then once the mixer (null when there is no device); null after that.
  std::optional<std::unique_ptr<Mixer>> Poll();
  void Wait();

 private:
  void Open();
  // An SDL thread: SDL frees what it keeps for each of its threads (the error text of a failed
  // opening) when the thread ends, which it never does for a thread it did not start.
  SDL_Thread* thread_ = nullptr;
  std::atomic<bool> done_{false};
  std::unique_ptr<SdlMixer> mixer_;
  bool handedOver_ = false;
};

}  // namespace platform
