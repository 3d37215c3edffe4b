// The device opened behind the window's start.
#include "platform/audio/sdl/SdlMixerOpening.h"

#include <SDL2/SDL_thread.h>

#include "platform/audio/sdl/SdlMixer.h"
#include "platform/core/StartupStamp.h"

namespace platform {

// Runs Open on the new thread, or at once on the caller's when SDL_CreateThread returns null.
SdlMixerOpening::SdlMixerOpening() {
  thread_ = SDL_CreateThread(
      [](void* self) {
        static_cast<SdlMixerOpening*>(self)->Open();
        return 0;
      },
      "strikebar-audio", this);
  if (!thread_) Open();
}

void SdlMixerOpening::Open() {
  mixer_ = SdlMixer::Open();
  StartupStamp(mixer_ ? "audio device opened" : "no audio device");
  // Set last: a Poll that reads true also sees the finished mixer_.
  done_ = true;
}

SdlMixerOpening::~SdlMixerOpening() {
  Wait();
  // Only after the join, since until then the thread may still be writing mixer_.
  mixer_.reset();
}

void SdlMixerOpening::Wait() {
  if (!thread_) return;
  SDL_WaitThread(thread_, nullptr);
  thread_ = nullptr;
}

std::optional<std::unique_ptr<Mixer>> SdlMixerOpening::Poll() {
  if (handedOver_) return std::unique_ptr<Mixer>();
  if (!done_) return std::nullopt;
  // Joined before mixer_ is moved out; the destructor's Wait then finds thread_ null and returns.
  Wait();
  handedOver_ = true;
  return std::unique_ptr<Mixer>(std::move(mixer_));
}

}  // namespace platform
