// The mixer whose device opens late: voices keep their ids and timing on the silent stand-in,
// and those still sounding when the device arrives move to it.
#include <gtest/gtest.h>

#include "platform/audio/LateMixer.h"
#include "platform/audio/NullMixer.h"

using namespace platform;

namespace {

AudioClipPtr LateClip(const std::string& name, double seconds) {
  return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE)));
}

// A device that opens after `updates` polls; the NullMixer stands for it, so what reached it can be read.
struct LateOpening {
  int updates = 0;
  bool none = false;  // no device at the end
  NullMixer* device = nullptr;
  int polls = 0;
  LateMixer::Poll Poll() {
    return [this]() -> std::optional<std::unique_ptr<Mixer>> {
      ++polls;
      if (updates-- > 0) return std::nullopt;
      if (none) return std::unique_ptr<Mixer>();
      auto d = std::make_unique<NullMixer>();
      device = d.get();
      return std::unique_ptr<Mixer>(std::move(d));
    };
  }
};

}  // namespace

TEST(LateMixer, VoicesStillSoundingMoveToTheDeviceWithTheirIds) {
  LateOpening opening{2};
  LateMixer mixer(opening.Poll());
  int music = mixer.Play(LateClip("music", 2), 0.8f, true);
  int shortShot = mixer.Play(LateClip("tap", 0.05), 1.0f, false);
  int longShot = mixer.Play(LateClip("whoosh", 1), 0.5f, false);
  int stopped = mixer.Play(LateClip("coin", 1), 1.0f, false);
  mixer.Stop(stopped);
  mixer.Update(0.1f);  // the tap is over; the device is still opening
  EXPECT_FALSE(mixer.IsPlaying(shortShot));
  EXPECT_FALSE(mixer.HasDevice());
  mixer.Update(0.1f);
  mixer.Update(0.1f);  // opened
  ASSERT_TRUE(mixer.HasDevice());
  ASSERT_NE(opening.device, nullptr);
  ASSERT_EQ(opening.device->Plays().size(), 2u);
  EXPECT_EQ(opening.device->Plays()[0].clip, "music");
  EXPECT_TRUE(opening.device->Plays()[0].loop);
  EXPECT_EQ(opening.device->Plays()[0].volume, 0.8f);
  EXPECT_EQ(opening.device->Plays()[1].clip, "whoosh");
  EXPECT_TRUE(mixer.IsPlaying(music));
  EXPECT_TRUE(mixer.IsPlaying(longShot));
  EXPECT_FALSE(mixer.IsPlaying(stopped));

  // From here on the device plays, times and stops everything, under the same ids.
  int later = mixer.Play(LateClip("hit", 0.2), 1.0f, false);
  EXPECT_NE(later, music);
  EXPECT_EQ(opening.device->PlayCount("hit"), 1u);
  mixer.Stop(music);
  EXPECT_FALSE(mixer.IsPlaying(music));
  EXPECT_EQ(opening.device->VoiceCount(), 2);
  mixer.Update(1.0f);
  EXPECT_FALSE(mixer.IsPlaying(longShot));
  EXPECT_FALSE(mixer.IsPlaying(later));
  EXPECT_EQ(opening.polls, 3);  // never asked again once answered
}

TEST(LateMixer, WithoutADeviceTheVoicesStaySilentButTimed) {
  LateOpening opening{1, true};
  LateMixer mixer(opening.Poll());
  int music = mixer.Play(LateClip("music", 0.5), 1.0f, true);
  int shot = mixer.Play(LateClip("tap", 0.5), 1.0f, false);
  mixer.Update(0.2f);
  mixer.Update(0.2f);
  EXPECT_TRUE(mixer.Settled());
  EXPECT_FALSE(mixer.HasDevice());
  EXPECT_TRUE(mixer.IsPlaying(music));
  EXPECT_TRUE(mixer.IsPlaying(shot));
  mixer.Update(0.2f);
  EXPECT_TRUE(mixer.IsPlaying(music));
  EXPECT_FALSE(mixer.IsPlaying(shot));
  mixer.StopAll();
  EXPECT_FALSE(mixer.IsPlaying(music));
  EXPECT_EQ(mixer.Play(nullptr, 1.0f, false), 0);
}
