// The device opened behind the window's start.
#include "platform/audio/sdl/SdlMixerOpening.h"

#include <system_error>

#include "platform/audio/sdl/SdlMixer.h"
#include "platform/core/StartupStamp.h"

namespace platform {

SdlMixerOpening::SdlMixerOpening() {
  try {
    thread_ = std::thread([this] {
      mixer_ = SdlMixer::Open();
      StartupStamp(mixer_ ? "audio device opened" : "no audio device");
      done_ = true;
    });
  } catch (const std::system_error&) {
    mixer_ = SdlMixer::Open();
    done_ = true;
  }
}

SdlMixerOpening::~SdlMixerOpening() {
  Wait();
  mixer_.reset();
}

void SdlMixerOpening::Wait() {
  if (thread_.joinable()) thread_.join();
}

std::optional<std::unique_ptr<Mixer>> SdlMixerOpening::Poll() {
  if (handedOver_) return std::unique_ptr<Mixer>();
  if (!done_) return std::nullopt;
  Wait();
  handedOver_ = true;
  return std::unique_ptr<Mixer>(std::move(mixer_));
}

}  // namespace platform
