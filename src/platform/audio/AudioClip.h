// A sound: mono float samples in [-1, 1], shared read-only between the catalogue and voices.
// A clip of the sounds file is only a recipe until something needs its samples: its length is
// known at once, its samples are rendered on first use (or ahead of time on a worker), once.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  AudioClip() = default;
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = SAMPLE_RATE);
  // `render` must give exactly `frames` samples; it runs at most once, on whichever thread asks first.
  AudioClip(std::string name, size_t frames, std::function<std::vector<float>()> render);
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  std::string name;
  int sampleRate = SAMPLE_RATE;

  // Renders them first if need be; safe from several threads at once (the others wait).
  const std::vector<float>& Samples() const;
  bool Ready() const { return ready_.load(std::memory_order_acquire); }
  // Someone has begun rendering them and not finished.
  bool Rendering() const { return started_.load(std::memory_order_acquire) && !Ready(); }
  size_t FrameCount() const { return frames_; }
  float Length() const {
    return sampleRate > 0 ? static_cast<float>(frames_) / static_cast<float>(sampleRate) : 0.0f;
  }

 private:
  size_t frames_ = 0;
  std::function<std::vector<float>()> render_;
  mutable std::once_flag once_;
  mutable std::vector<float> samples_;
  mutable std::atomic<bool> started_{false}, ready_{true};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
