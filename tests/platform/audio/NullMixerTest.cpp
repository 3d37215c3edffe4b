// The headless mixer: what it records and how long its voices last.
#include <gtest/gtest.h>

#include "platform/audio/NullMixer.h"
#include "platform/core/Log.h"

using platform::AudioClip;
using platform::AudioClipPtr;
using platform::NullMixer;

namespace {

// Builds a clip of zero samples, since only its name and length matter here. The sample count is
// seconds times the sample rate, with any fraction dropped.
AudioClipPtr Clip(const std::string& name, double seconds) {
  return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE)));
}

}  // namespace

TEST(NullMixer, RecordsEveryPlayInOrder) {
  NullMixer mixer;
  AudioClipPtr coin = Clip("coin", 0.4);
  int a = mixer.Play(coin, 0.5f, false);
  int b = mixer.Play(coin, 0.5f, false);  // overlapping copies are separate voices
  int c = mixer.Play(Clip("music", 16), 1.0f, true);
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  ASSERT_EQ(mixer.Plays().size(), 3u);
  EXPECT_EQ(mixer.Plays()[0].clip, "coin");
  EXPECT_EQ(mixer.Plays()[1].volume, 0.5f);
  EXPECT_EQ(mixer.Plays()[2].clip, "music");
  EXPECT_TRUE(mixer.Plays()[2].loop);
  EXPECT_EQ(mixer.VoiceCount(), 3);
}

TEST(NullMixer, VoicesEndAfterTheirClipUnlessLooping) {
  NullMixer mixer;
  int shot = mixer.Play(Clip("hit1", 0.5), 0.5f, false);
  int loop = mixer.Play(Clip("music", 0.5), 1.0f, true);
  mixer.Update(0.3f);
  EXPECT_TRUE(mixer.IsPlaying(shot));
  mixer.Update(-5.0f);  // a clock hiccup must not rewind or end anything
  // Playback stands at 0.3 + 0.19 = 0.49 s, just short of the 0.5 s clip, provided the negative
  // update counted as nothing. The next 0.02 s carries it past the end.
  mixer.Update(0.19f);
  EXPECT_TRUE(mixer.IsPlaying(shot));
  mixer.Update(0.02f);
  EXPECT_FALSE(mixer.IsPlaying(shot));
  // Ten seconds in total, about twenty times the length of the looping clip.
  for (int i = 0; i < 100; ++i) mixer.Update(0.1f);
  EXPECT_TRUE(mixer.IsPlaying(loop));
  mixer.Stop(loop);
  EXPECT_FALSE(mixer.IsPlaying(loop));
  mixer.Stop(loop);  // already stopped: ignored
  EXPECT_FALSE(mixer.IsPlaying(12345));
}

TEST(NullMixer, StopAllAndMissingClip) {
  NullMixer mixer;
  int a = mixer.Play(Clip("aura", 2), 0.5f, false);
  int b = mixer.Play(Clip("music", 16), 1.0f, true);
  mixer.StopAll();
  EXPECT_FALSE(mixer.IsPlaying(a));
  EXPECT_FALSE(mixer.IsPlaying(b));
  EXPECT_EQ(mixer.VoiceCount(), 0);

  // Emptied first so that the warning found below can only come from the null play.
  platform::Log::Clear();
  EXPECT_EQ(mixer.Play(nullptr, 0.5f, false), 0);
  EXPECT_FALSE(mixer.IsPlaying(0));
  // The record of plays survives StopAll, and the refused null clip adds no entry to it.
  EXPECT_EQ(mixer.Plays().size(), 2u);
  EXPECT_TRUE(platform::Log::Contains("missing sound clip"));
  int c = mixer.Play(Clip("coin", 0.1), 0.5f, false);
  EXPECT_GT(c, b);  // ids are not reused after StopAll
}

TEST(NullMixer, LongRunsKeepRecentPlaysAndCountEveryOne) {
  NullMixer mixer;
  AudioClipPtr hit = Clip("hit", 0.01), coin = Clip("coin", 0.01);
  const size_t plays = NullMixer::RECENT_PLAYS * 5 + 3;
  for (size_t i = 0; i < plays; ++i) {
    // The volume doubles as a serial number: it grows with i, so the last entry kept can be
    // recognised as the newest play.
    mixer.Play(i % 2 ? coin : hit, static_cast<float>(i) / plays, false);
    // Each step outlasts the 0.01 s clip, so a voice is over before the next one starts and none
    // is left at the end.
    mixer.Update(0.02f);
  }
  EXPECT_EQ(mixer.Plays().size(), NullMixer::RECENT_PLAYS);
  EXPECT_FLOAT_EQ(mixer.Plays().back().volume, static_cast<float>(plays - 1) / plays) << "the newest is kept";
  EXPECT_EQ(mixer.PlayCount(), plays);
  EXPECT_EQ(mixer.PlayCount("hit") + mixer.PlayCount("coin"), plays);
  // Hits fall on even i, so they get the extra play when the total is odd: 7 plays would give hits
  // at 0, 2, 4 and 6, which is (7 + 1) / 2 = 4.
  EXPECT_EQ(mixer.PlayCount("hit"), (plays + 1) / 2);
  EXPECT_EQ(mixer.VoiceCount(), 0);
  mixer.ClearPlays();
  EXPECT_EQ(mixer.PlayCount(), 0u);
  EXPECT_TRUE(mixer.Plays().empty());
}
