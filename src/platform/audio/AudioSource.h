// A sound emitter on a scene object: one main voice (Play/Stop, optionally looping) plus any
// number of overlapping one-shots, all through the world's audio system.
#pragma once

#include <vector>

#include "platform/audio/ClipRef.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace platform {

class Mixer;

class AudioSource : public Component {
 public:
  static void Describe(ClassInfo<AudioSource>& c);

  ClipRef clip;
  float volume = 1.0f;  // 0..1
  bool loop = false;
  bool playOnStart = false;  // plays whenever the source becomes enabled
  bool mute = false;         // voices started while muted are silent

  // Restarts the main voice with `clip`; nothing happens without a clip.
  void Play();
  // Stops the main voice and every one-shot of this source.
  void Stop();
  // An extra voice that overlaps whatever else this source plays; volume scales the source's.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
  bool IsPlaying();  // main voice or any one-shot

  void OnEnable() override;
  void OnDisable() override;
  void OnDetach() override;

 private:
  Mixer* CurrentMixer();
  float EffectiveVolume(float scale) const;

  int voice_ = 0;
  std::vector<int> oneShots_;
  unsigned generation_ = 0;  // of the mixer the voice ids belong to
};

}  // namespace platform
