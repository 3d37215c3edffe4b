// The sound output the game plays clips through.
//
// A backend must provide:
//   Play(clip, volume, loop) -> voice id   start a voice now; volume 0..1; a looping voice runs
//                                         until stopped; a null clip plays nothing and returns 0
//   Stop(voice)                           end one voice; unknown or finished ids are ignored
//   IsPlaying(voice)                      true from Play until the voice ends or is stopped
//   StopAll()                             end every voice
//   Update(realDelta)                     called once a frame with real seconds elapsed; a backend
//                                         without a device advances its voices here
// Voice ids are positive and never reused within one mixer.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

class Mixer {
 public:
  virtual ~Mixer() = default;

  virtual int Play(AudioClipPtr clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void StopAll() = 0;
  virtual void Update(float realDelta) = 0;
};

}  // namespace platform
