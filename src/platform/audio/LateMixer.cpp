// Voices handed from the silent stand-in to the device once it has opened.
#include "platform/audio/LateMixer.h"

#include <utility>

namespace platform {

LateMixer::LateMixer(Poll poll) : poll_(std::move(poll)) {}

int LateMixer::Play(AudioClipPtr clip, float volume, bool loop) {
  int inner = Current().Play(clip, volume, loop);
  if (!inner) return 0;
  // Callers get this mixer's own number because the inner id changes when the voice moves to the
  // device.
  int voice = nextVoice_++;
  voices_.emplace(voice, Voice{std::move(clip), volume, loop, inner});
  return voice;
}

void LateMixer::Stop(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Current().Stop(it->second.inner);
  voices_.erase(it);
}

bool LateMixer::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && Current().IsPlaying(it->second.inner);
}

void LateMixer::StopAll() {
  Current().StopAll();
  voices_.clear();
}

void LateMixer::Update(float realDelta) {
  Current().Update(realDelta);
  // Finished voices are dropped before the poll, so MoveToDevice does not restart a sound that has
  // already run out.
  std::erase_if(voices_, [this](const auto& v) { return !Current().IsPlaying(v.second.inner); });
  if (!poll_) return;
  std::optional<std::unique_ptr<Mixer>> answer = poll_();
  if (!answer) return;
  // The first answer is final: an empty poll_ makes Settled() true, and a null mixer leaves the
  // voices on silent_.
  poll_ = nullptr;
  if (*answer) MoveToDevice(std::move(*answer));
}

void LateMixer::MoveToDevice(std::unique_ptr<Mixer> device) {
  device_ = std::move(device);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // Only the inner id is replaced, so a caller holding voice 3 still stops the same sound; if
    // the device returns 0, the voice is forgotten.
    v.inner = device_->Play(v.clip, v.volume, v.loop);
    it = v.inner ? std::next(it) : voices_.erase(it);
  }
  silent_.StopAll();
}

}  // namespace platform
