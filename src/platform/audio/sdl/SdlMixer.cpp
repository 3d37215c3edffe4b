// SDL2_mixer voices: conversion of clips to device chunks, channel choice, voice ids.
#include "platform/audio/sdl/SdlMixer.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "platform/audio/sdl/QuietAlsa.h"
#include "platform/core/Log.h"

namespace platform {

// An index in channels_ is also the SDL channel number, so its size has to match the count given
// to Mix_AllocateChannels.
SdlMixer::SdlMixer() : channels_(CHANNELS) {}

std::unique_ptr<SdlMixer> SdlMixer::Open() {
  // Must come before the device is opened, since that is when ALSA complains about missing
  // hardware.
  RouteAlsaMessagesToLog();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("no audio device (") + Mix_GetError() + "); the game runs silent");
    // No mixer exists yet whose destructor would undo the SDL_InitSubSystem above.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlMixer> mixer(new SdlMixer());
  // The device may run at another rate or channel count than requested; Convert aims at what is
  // reported here.
  Mix_QuerySpec(&mixer->frequency_, &mixer->format_, &mixer->channelsOut_);
  Mix_AllocateChannels(CHANNELS);
  return mixer;
}

SdlMixer::~SdlMixer() {
  // The order matters: playback stops before the chunks are freed, and the buffers they point into
  // go only after that, all while the device is still open.
  Mix_HaltChannel(-1);
  for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::Convert(const AudioClip& clip, std::vector<uint8_t>& out) const {
  SDL_AudioStream* stream =
      SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sampleRate, format_, static_cast<Uint8>(channelsOut_), frequency_);
  if (!stream) return false;
  const std::vector<float>& samples = clip.Samples();
  // The flush pushes out the tail the resampler holds back; without it the available size read
  // below would miss the clip's end.
  bool ok = SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float))) == 0 &&
            SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
    ok = got >= 0;
    out.resize(ok ? static_cast<size_t>(got) : 0);
  }
  SDL_FreeAudioStream(stream);
  return ok;
}

// Entries stay until the mixer is destroyed. A clip that fails is kept too, with a null chunk, so
// its conversion is tried and the warning logged only once.
Mix_Chunk* SdlMixer::ChunkFor(const AudioClipPtr& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  Chunk c;
  c.clip = clip;
  if (clip->sampleRate <= 0 || clip->FrameCount() == 0 || !Convert(*clip, c.data) || c.data.empty()) {
    Log::Warning("sound clip '" + clip->name + "' has no playable samples");
  } else {
    c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
  }
  Mix_Chunk* chunk = c.chunk;
  chunks_.emplace(clip.get(), std::move(c));  // moving the vector keeps its buffer in place
  return chunk;
}

// Takes the first idle channel, including one whose voice ended but was not yet cleared by Update.
// Otherwise the lowest order loses, one-shots first: with a loop of order 1 and one-shots of 5 and
// 9, the 5 is chosen.
int SdlMixer::ChannelFor() const {
  int oldest = -1, oldestLoop = -1;
  for (int i = 0; i < CHANNELS; ++i) {
    const Channel& c = channels_[static_cast<size_t>(i)];
    if (c.voice == 0 || !Mix_Playing(i)) return i;
    int& best = c.loop ? oldestLoop : oldest;
    if (best < 0 || c.order < channels_[static_cast<size_t>(best)].order) best = i;
  }
  return oldest >= 0 ? oldest : oldestLoop;
}

int SdlMixer::ChannelOf(int voice) const {
  // Idle channels carry voice 0, so without this test stopping voice 0 would match one of them.
  if (voice <= 0) return -1;
  for (int i = 0; i < CHANNELS; ++i)
    if (channels_[static_cast<size_t>(i)].voice == voice) return i;
  return -1;
}

int SdlMixer::Play(AudioClipPtr clip, float volume, bool loop) {
  if (!clip) {
    Log::Warning("a missing sound clip was asked to play; nothing is heard");
    return 0;
  }
  // The id is handed out before anything starts, so a voice keeps it from the waiting list to its
  // channel. Ids count up from 1, leaving 0 to mean nothing was played.
  int voice = nextVoice_++;
  if (!clip->Ready()) {
    // Queued whether or not a worker has the clip; Update decides between waiting on and rendering
    // it.
    waiting_.push_back({voice, std::move(clip), volume, loop});
    return voice;
  }
  Start(voice, clip, volume, loop);
  return voice;
}

void SdlMixer::Start(int voice, const AudioClipPtr& clip, float volume, bool loop) {
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return;  // never playing, like a clip of no length
  int ch = ChannelFor();
  Mix_HaltChannel(ch);
  // NaN and infinities become silence, and the rest is clamped to 0..1: 0.5 gives 64 of SDL's 128.
  float v = std::isfinite(volume) ? (volume < 0 ? 0 : (volume > 1 ? 1 : volume)) : 0;
  Mix_Volume(ch, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    Log::Warning("sound clip '" + clip->name + "' could not play: " + Mix_GetError());
    // The channel was halted above, so a voice that was displaced from it must not stay recorded
    // here.
    channels_[static_cast<size_t>(ch)] = {};
    return;
  }
  channels_[static_cast<size_t>(ch)] = {voice, nextOrder_++, loop};
}

void SdlMixer::Stop(int voice) {
  // A voice still waiting has no channel yet; left in the list, it would start at a later Update
  // despite being stopped.
  std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
  int ch = ChannelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  channels_[static_cast<size_t>(ch)] = {};
}

bool SdlMixer::IsPlaying(int voice) const {
  // A waiting voice counts as playing, so a caller polling for the end does not take it for
  // finished before it was heard.
  for (const Waiting& w : waiting_)
    if (w.voice == voice) return true;
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) != 0;
}

// The id counters carry on, so ids from before cannot match voices started later.
void SdlMixer::StopAll() {
  waiting_.clear();
  Mix_HaltChannel(-1);
  for (Channel& c : channels_) c = {};
}

void SdlMixer::Update(float) {
  for (int i = 0; i < CHANNELS; ++i)
    if (channels_[static_cast<size_t>(i)].voice != 0 && !Mix_Playing(i)) channels_[static_cast<size_t>(i)] = {};
  if (waiting_.empty()) return;
  std::vector<Waiting> waiting;
  // The list is emptied into a local one so that clips still rendering can be put back during the
  // loop, in their old order.
  waiting.swap(waiting_);
  for (Waiting& w : waiting) {
    if (w.clip->Rendering()) waiting_.push_back(std::move(w));  // a worker finishes it
    else Start(w.voice, w.clip, w.volume, w.loop);             // ready, or rendered now
  }
}

}  // namespace platform
