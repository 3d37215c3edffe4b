// Audio sources and the audio system on a headless world: voices, their lifetime, and clip names in
// scene files.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullMixer.h"
#include "platform/core/ContentError.h"
#include "platform/core/Time.h"
#include "platform/prefs/TempFolder.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Plays sounds from AudioSource components in a headless world and reads the outcome from its
// NullMixer, whose Plays() keeps a log of started voices and whose VoiceCount() tells how many
// still run. gtest builds a new fixture for each test, so the log starts empty. Sources are made
// directly in code or loaded from small scene files written to the temporary folder. The last test
// does without the fixture, because it needs a world that has no audio system.
struct AudioSourceTest : ::testing::Test {
  test::TestWorld tw;
  testsupport::TempFolder folder;  // tests run side by side; each writes its own scene files

  // Asks the audio system anew on each call, so it follows a mixer set later. The cast to a
  // reference throws if the mixer is of another type.
  NullMixer& Mixer() { return dynamic_cast<NullMixer&>(tw.World().GetSystem<AudioSystem>()->GetMixer()); }

  // Naming the clip also looks it up, so tests can read its length straight away.
  AudioSource* MakeSource(const std::string& clipName, bool loop = false) {
    auto* source = tw.Create("Speaker")->AddComponent<AudioSource>();
    source->clip = ClipRef::Named(clipName);
    source->loop = loop;
    return source;
  }

  // `components` goes into the JSON array as it stands. Using a name twice overwrites the earlier
  // file, and the file is closed before the path is returned.
  std::string WriteScene(const std::string& name, const std::string& components) {
    std::string path = folder.File(name + ".json");
    std::ofstream(path) << R"({"objects": [{"name": "Speaker", "components": [)" << components << "]}]}";
    return path;
  }
};

TEST_F(AudioSourceTest, VoiceEndsAfterTheClipInRealTimeEvenWhilePaused) {
  AudioSource* source = MakeSource("clickSound");
  float length = source->clip.clip->Length();
  Time::SetScale(0);  // a paused game still hears its buttons
  source->Play();
  ASSERT_TRUE(source->IsPlaying());
  tw.StepSeconds(length * 0.5f);
  EXPECT_TRUE(source->IsPlaying());
  // One step more than the second half of the clip, so that rounding in the summed steps cannot
  // leave the voice just short of its end.
  tw.StepSeconds(length * 0.5f + test::TestWorld::STEP);
  EXPECT_FALSE(source->IsPlaying());
  ASSERT_EQ(Mixer().Plays().size(), 1u);
  EXPECT_EQ(Mixer().Plays()[0].clip, "clickSound");
}

TEST_F(AudioSourceTest, PlayRestartsTheMainVoiceAndLoopRunsUntilStopped) {
  AudioSource* source = MakeSource("clickSound", true);
  source->Play();
  source->Play();
  // The second Play replaces the first voice instead of adding one.
  EXPECT_EQ(Mixer().VoiceCount(), 1);
  tw.StepSeconds(source->clip.clip->Length() * 3);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
  AudioSource* source = MakeSource("music", true);
  source->volume = 0.5f;
  source->Play();
  AudioClipPtr coin = ClipRef::Named("coin").clip;
  source->PlayOneShot(coin, 0.5f);
  source->PlayOneShot(coin, 4.0f);
  EXPECT_EQ(Mixer().VoiceCount(), 3);
  ASSERT_EQ(Mixer().Plays().size(), 3u);
  // The volume of the source times that of the shot: 0.5 × 0.5 is 0.25. The next shot would come
  // to 0.5 × 4 = 2 and is held at 1.
  EXPECT_FLOAT_EQ(Mixer().Plays()[1].volume, 0.25f);
  EXPECT_FLOAT_EQ(Mixer().Plays()[2].volume, 1.0f);  // never above full
  // The source loops, but a one-shot does not take that over from it.
  EXPECT_FALSE(Mixer().Plays()[1].loop);
  source->Stop();
  EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, MutedSourceStartsSilentVoices) {
  AudioSource* source = MakeSource("coin");
  source->mute = true;
  source->Play();
  source->PlayOneShot(source->clip.clip);
  // Muting sets the volume to 0 but still starts the voice, so the source counts as playing.
  for (const auto& play : Mixer().Plays()) EXPECT_EQ(play.volume, 0.0f);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedOrDeactivatedSourcesFallSilent) {
  AudioSource* destroyed = MakeSource("music", true);
  destroyed->Play();
  destroyed->PlayOneShot(ClipRef::Named("coin").clip);
  AudioSource* hidden = MakeSource("music", true);
  hidden->Play();
  tw.World().Destroy(&destroyed->Object());
  hidden->Object().SetActive(false);
  tw.Step();
  // Three voices were running: music and a coin on the destroyed source, music on the hidden one.
  // One step after both changes none may be left.
  EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnStartPlaysEachTimeTheSourceIsEnabled) {
  SceneObject* o = tw.Create("Speaker");
  // Switched off before the component is added, so the clip and playOnStart are set by the time
  // the source is first enabled.
  o->SetActive(false);
  auto* source = o->AddComponent<AudioSource>();
  source->clip = ClipRef::Named("music");
  source->playOnStart = true;
  EXPECT_EQ(Mixer().Plays().size(), 0u);
  o->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);
  // One play from activating the object and one from enabling the component again.
  EXPECT_EQ(Mixer().Plays().size(), 2u);
}

TEST_F(AudioSourceTest, VoicesOfAReplacedMixerNoLongerCount) {
  AudioSource* old = MakeSource("music", true);
  old->Play();
  tw.World().GetSystem<AudioSystem>()->SetMixer(std::make_unique<NullMixer>());
  AudioSource* fresh = MakeSource("music", true);
  fresh->Play();  // the new mixer hands out the id the old voice had
  EXPECT_FALSE(old->IsPlaying());
  // Both sources hold the same voice id. Stopping by id alone would silence the new source, so the
  // old one has to know that its mixer is gone.
  old->Stop();
  EXPECT_TRUE(fresh->IsPlaying());
}

TEST_F(AudioSourceTest, SceneFieldsAreReadAndTheClipNameResolved) {
  tw.LoadScene(WriteScene(
      "audio_fields", R"({"type": "AudioSource", "clip": "music", "volume": 0.3, "loop": true, "playOnStart": true})"));
  auto* source = tw.World().Find("Speaker")->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  // Compares pointers: the loaded source shares the catalogue's clip and does not hold a copy.
  EXPECT_EQ(source->clip.clip, AudioSystem::Catalogue().Get("music"));
  ASSERT_EQ(Mixer().Plays().size(), 1u);
  EXPECT_FLOAT_EQ(Mixer().Plays()[0].volume, 0.3f);
  EXPECT_TRUE(Mixer().Plays()[0].loop);
}

TEST_F(AudioSourceTest, UnsetClipLoadsAndStaysSilent) {
  // A null clip is a valid value that means no sound, unlike the wrong names and types in the next
  // test.
  tw.LoadScene(WriteScene("audio_null", R"({"type": "AudioSource", "clip": null, "playOnStart": true})"));
  auto* source = tw.World().Find("Speaker")->GetComponent<AudioSource>();
  EXPECT_FALSE(source->clip);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Mixer().Plays().size(), 0u);
}

TEST_F(AudioSourceTest, BadClipValuesFailTheLoadNamingFileAndField) {
  struct Case {
    const char* clip;
    const char* expected;
  } cases[] = {{R"("explosionn")", "\"explosionn\" is not one"}, {"3", "a sound clip name"}};
  for (const Case& c : cases) {
    std::string file = WriteScene("audio_bad", std::string(R"({"type": "AudioSource", "clip": )") + c.clip + "}");
    try {
      tw.LoadScene(file);
      // Reached only if the load did not throw. It marks the failure and lets the other case run.
      ADD_FAILURE() << c.clip << " loaded";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), file);
      // The path counts from 0, so it points at the clip of the first component of the first
      // object.
      EXPECT_EQ(e.JsonPath(), "/objects/0/components/0/clip");
      EXPECT_NE(e.Expected().find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(AudioSourceWithoutSystem, StaysSilent) {
  // Template checks build objects in a world that has no systems.
  World world;
  Registry::Global().Register<AudioSource>("AudioSource");
  SceneObject* o = world.CreateObject("Speaker");
  auto* source = o->AddComponent<AudioSource>();
  auto clip = std::make_shared<AudioClip>("tone", std::vector<float>(100));
  source->clip = {"tone", clip};
  // Without an audio system there is nothing to play on, and both calls have to return quietly.
  source->Play();
  source->PlayOneShot(clip);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
