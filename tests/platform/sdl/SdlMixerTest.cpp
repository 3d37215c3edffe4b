// Voices on SDL2_mixer, run against SDL's dummy audio driver (no sound card needed).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <thread>

#include "platform/audio/sdl/SdlMixer.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Short generated tones are played on a mixer opened on SDL's dummy driver, and the tests follow
// the voice ids that Play returns. IsPlaying and Stop take those ids, while Update is the step
// that starts voices whose clip was not ready when they were asked for. The fixture opens a new
// mixer for each test, so the converted clips counted by CachedClipCount are that test's own. The
// log is shared by the process and is cleared before the mixer opens.
AudioClipPtr Tone(const char* name, float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.05f * static_cast<float>(i));
  return std::make_shared<AudioClip>(name, std::move(samples));
}

struct SdlMixerTest : ::testing::Test {
  std::unique_ptr<SdlMixer> mixer;
  void SetUp() override {
    // SDL reads this variable when audio starts, so it has to be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::Clear();
    mixer = SdlMixer::Open();
    // A skip here also skips the test body, so the tests can use `mixer` without checking it.
    // TearDown still runs, and resetting an empty pointer does nothing.
    if (!mixer) GTEST_SKIP() << "the dummy audio driver could not be opened";
  }
  void TearDown() override {
    // The mixer closes while the variable is still set; only then is the environment put back.
    mixer.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
};

TEST_F(SdlMixerTest, VoicesPlayUntilStoppedAndIdsAreNeverReused) {
  // Five seconds is far longer than the test takes, so a voice that falls silent was stopped and
  // did not run out.
  AudioClipPtr song = Tone("song", 5);
  int a = mixer->Play(song, 0.5f, true);
  int b = mixer->Play(song, 2.0f, false);  // volumes are clamped, not refused
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  // Two voices of the same clip share one converted copy.
  EXPECT_EQ(mixer->CachedClipCount(), 1u);
  EXPECT_TRUE(mixer->IsPlaying(a));
  EXPECT_TRUE(mixer->IsPlaying(b));
  mixer->Stop(a);
  // Stopping a voice twice, or an id that was never given out, does nothing and leaves the other
  // voice playing.
  mixer->Stop(a);
  mixer->Stop(12345);
  EXPECT_FALSE(mixer->IsPlaying(a));
  EXPECT_TRUE(mixer->IsPlaying(b));
  int c = mixer->Play(song, 1, false);  // may reuse a's channel, never a's id
  EXPECT_GT(c, b);
  EXPECT_FALSE(mixer->IsPlaying(a));
  mixer->StopAll();
  EXPECT_FALSE(mixer->IsPlaying(b));
  EXPECT_FALSE(mixer->IsPlaying(c));
}

TEST_F(SdlMixerTest, FullChannelsCutTheOldestOneShotButKeepTheLoop) {
  AudioClipPtr hit = Tone("hit", 5);
  int music = mixer->Play(Tone("music", 5), 1, true);
  std::vector<int> shots;
  // The loop holds one channel, so this many shots is one too many. With 4 channels, the loop and
  // three shots would fill them and the fourth shot would cut shots[0]. The loop is older still,
  // but it is passed over.
  for (int i = 0; i < SdlMixer::CHANNELS; ++i) shots.push_back(mixer->Play(hit, 1, false));
  EXPECT_TRUE(mixer->IsPlaying(music));
  EXPECT_FALSE(mixer->IsPlaying(shots[0]));
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_TRUE(mixer->IsPlaying(shots[i])) << i;
}

TEST_F(SdlMixerTest, MissingAndEmptyClipsPlayNothing) {
  // 0 is never a voice's id, so a caller can keep it to mean that nothing plays.
  EXPECT_EQ(mixer->Play(nullptr, 1, false), 0);
  auto empty = std::make_shared<AudioClip>("blank", std::vector<float>{});
  int v = mixer->Play(empty, 1, false);
  // An empty clip still gets an id, unlike a null one, but that voice never counts as playing.
  EXPECT_GT(v, 0);
  EXPECT_FALSE(mixer->IsPlaying(v));
  EXPECT_TRUE(Log::Contains("sound clip 'blank' has no playable samples"));
}

TEST_F(SdlMixerTest, AOneShotEndsOnItsOwn) {
  int v = mixer->Play(Tone("tick", 0.01f), 1, false);
  // The deadline turns a voice that never ends into a failed check instead of a hung test.
  // Playback moves on in SDL's audio thread in real time, which is why the loop sleeps.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (mixer->IsPlaying(v) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    mixer->Update(0.005f);
  }
  EXPECT_FALSE(mixer->IsPlaying(v));
}

// A clip a worker is still rendering holds up no frame: its voice waits and starts at the first
// update after the clip is done; one nobody has begun is rendered at the next update.
TEST_F(SdlMixerTest, AVoiceOfAClipStillRenderingStartsOnceItIsDone) {
  // The promise is a gate: the clip's renderer blocks on it, so the test decides when rendering
  // ends.
  std::promise<void> release;
  std::shared_future<void> go = release.get_future().share();
  auto slow = std::make_shared<AudioClip>("slow", 4410, [go] {
    go.wait();
    return std::vector<float>(4410, 0.1f);
  });
  std::thread worker([slow] { slow->Samples(); });
  while (!slow->Rendering()) std::this_thread::yield();
  // The worker must already be inside the renderer here. Otherwise Update could take the clip as
  // not begun and render it on this thread, which would wait for a release that comes only later.
  int waiting = mixer->Play(slow, 1, true);
  int cancelled = mixer->Play(slow, 1, true);
  // A waiting voice already counts as playing, so callers need not tell the two states apart.
  EXPECT_TRUE(mixer->IsPlaying(waiting));
  mixer->Stop(cancelled);
  EXPECT_FALSE(mixer->IsPlaying(cancelled));
  mixer->Update(0.016f);
  EXPECT_EQ(mixer->CachedClipCount(), 0u);  // still waiting, not converted
  release.set_value();
  // Joining before the update makes certain that the clip is finished when Update looks at it.
  worker.join();
  mixer->Update(0.016f);
  EXPECT_EQ(mixer->CachedClipCount(), 1u);
  EXPECT_TRUE(mixer->IsPlaying(waiting));
  EXPECT_FALSE(mixer->IsPlaying(cancelled));  // a voice stopped while waiting never starts

  auto untouched = std::make_shared<AudioClip>("later", 4410, [] { return std::vector<float>(4410, 0.1f); });
  int later = mixer->Play(untouched, 1, true);
  EXPECT_FALSE(untouched->Ready());  // the frame that asked did not render it
  mixer->Update(0.016f);
  EXPECT_TRUE(untouched->Ready());
  EXPECT_TRUE(mixer->IsPlaying(later));
  mixer->StopAll();
  EXPECT_FALSE(mixer->IsPlaying(later));
}

// This test stays outside the fixture, whose SetUp would select the dummy driver.
TEST(SdlMixerWithoutDevice, OpenGivesNothingAfterOneLogLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::Clear();
  EXPECT_FALSE(SdlMixer::Open());
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_TRUE(Log::Contains("the game runs silent"));
  // A failed Open leaves SDL's audio subsystem shut down.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
