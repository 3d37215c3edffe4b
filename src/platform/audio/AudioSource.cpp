// Audio sources play through the mixer of their world's audio system; without one (objects
// built only to check a template) they stay silent.
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"

namespace platform {

void AudioSource::Describe(ClassInfo<AudioSource>& c) {
  c.Field("clip", &AudioSource::clip);
  c.Field("volume", &AudioSource::volume);
  c.Field("loop", &AudioSource::loop);
  c.Field("playOnStart", &AudioSource::playOnStart);
  c.Field("mute", &AudioSource::mute);
  c.Operation("Play", &AudioSource::Play);
  c.Operation("Stop", &AudioSource::Stop);
}

Mixer* AudioSource::CurrentMixer() {
  AudioSystem* system = GetWorld().GetSystem<AudioSystem>();
  if (!system) return nullptr;
  if (generation_ != system->MixerGeneration()) {
    // The ids were handed out by a mixer that has since been replaced.
    voice_ = 0;
    oneShots_.clear();
    generation_ = system->MixerGeneration();
  }
  return &system->GetMixer();
}

float AudioSource::EffectiveVolume(float scale) const {
  return mute ? 0.0f : std::clamp(volume * scale, 0.0f, 1.0f);
}

void AudioSource::Play() {
  Mixer* mixer = CurrentMixer();
  if (!mixer || !clip) return;
  if (voice_) mixer->Stop(voice_);
  voice_ = mixer->Play(clip.clip, EffectiveVolume(1.0f), loop);
}

void AudioSource::Stop() {
  Mixer* mixer = CurrentMixer();
  if (!mixer) return;
  if (voice_) mixer->Stop(voice_);
  for (int v : oneShots_) mixer->Stop(v);
  voice_ = 0;
  oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  Mixer* mixer = CurrentMixer();
  if (!mixer || !oneShot) return;
  std::erase_if(oneShots_, [mixer](int v) { return !mixer->IsPlaying(v); });
  if (int v = mixer->Play(oneShot, EffectiveVolume(volumeScale), false)) oneShots_.push_back(v);
}

bool AudioSource::IsPlaying() {
  Mixer* mixer = CurrentMixer();
  if (!mixer) return false;
  if (voice_ && mixer->IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [mixer](int v) { return mixer->IsPlaying(v); });
}

void AudioSource::OnEnable() {
  if (playOnStart) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Also reached when a world is torn down without disabling its objects first.
void AudioSource::OnDetach() { Stop(); }

}  // namespace platform
