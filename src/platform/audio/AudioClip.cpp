// Clips rendered once, on first use.
#include "platform/audio/AudioClip.h"

#include "platform/core/Assert.h"

namespace platform {

// frames_ is declared before samples_, so it reads the size before the vector is moved away; with
// the members swapped it would read 0.
AudioClip::AudioClip(std::string n, std::vector<float> samples, int rate)
    : name(std::move(n)), sampleRate(rate), frames_(samples.size()), samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string n, size_t frames, std::function<std::vector<float>()> render)
    : name(std::move(n)), frames_(frames), render_(std::move(render)), ready_(false) {}

const std::vector<float>& AudioClip::Samples() const {
  if (Ready()) return samples_;
  std::call_once(once_, [this] {
    started_.store(true, std::memory_order_release);
    samples_ = render_();
    STRIKEBAR_ASSERT(samples_.size() == frames_, "a rendered clip is not as long as it said");
    // Stored last: this release pairs with the acquire in Ready(), so a thread that skips
    // call_once sees the finished samples.
    ready_.store(true, std::memory_order_release);
  });
  return samples_;
}

}  // namespace platform
