// The sound manager: one-shot playback, the two switches in the preference store, the music
// source, and its life across scene loads.
#include <gtest/gtest.h>

#include <cmath>

#include "SoundManagerFixture.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

using game::SoundManager;
using platform::AudioSource;
using platform::Prefs;
using platform::Registry;

namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
struct SoundManagerTest : soundtest::SoundManagerFixture {};

// Pairs an operation of the manager, called by name through the registry, with the clip field it
// must play.
struct ClipOperation {
  const char* operation;
  const char* clip;
};

// Covers 34 of the fixture's 36 clip fields. The two left out, "finalflash" and "finger_laaser",
// are played by no operation, which the last test relies on. A new clip operation needs a row here
// to be covered by the playback and the sound-off tests.
const ClipOperation CLIP_OPERATIONS[] = {
    {"ExplosionSound", "explosion"}, {"MakeMiniExplosionSound", "miniExplosion"},
    {"SmallBlastSound", "smallBlast"}, {"MakeAttackSound", "attackSound"}, {"MissSound", "miss"},
    {"DiaBaySound", "diabay"}, {"ThrowSound", "throwSound"}, {"ChargeSound", "chargeSound"},
    {"ChargeSound2", "chargeSound2"}, {"ChargeSound3", "chargeSound3"}, {"BeamSound", "beamSound"},
    {"HitSound", "hit1"}, {"DessaMultiBlast", "dessaMultiBlast"},
    {"MakeCongratulationSound", "congratulationSound"}, {"MakeAuraSound", "aura"},
    {"MakeBasicBeamCharge", "basic_beam_charge"}, {"MakeBigbangFire", "bigbang_fire"},
    {"MakeSkillFire", "skill_fire"}, {"MakeDeathFall", "death_fall"}, {"MakeDiscSkill", "disc_skill"},
    {"MakeKiExplosion", "kiexplosion"}, {"MakeLigntingCharge", "ligntingcharge"},
    {"MakeMassCharge", "masscharge"}, {"MakePowerUp", "powerup"}, {"MakeAxit", "axit"},
    {"MakeSbcFire", "sbc_fire"}, {"MakeScatterBeam", "scatter_beam"}, {"MakeBerrin", "berrin"},
    {"MakeTelekinesisFire", "telekinesis_fire"}, {"TeleportSound", "teleport"},
    {"LigntingSound", "lighting"}, {"MakeCoinSound", "coin"}, {"MakeClickSound", "clickSound"},
    {"MakePlaySound", "startSound"}};

// Nothing is stored beforehand, so both ones read here were written by the manager itself as it
// loaded.
TEST_F(SoundManagerTest, FirstStartWritesBothSwitchesOn) {
  SoundManager* sm = LoadManager();
  ASSERT_NE(sm, nullptr);
  EXPECT_EQ(Prefs::GetInt("sound"), 1);
  EXPECT_EQ(Prefs::GetInt("music"), 1);
  EXPECT_TRUE(sm->IsSoundEnable());
  EXPECT_TRUE(sm->IsMusicEnable());
}

TEST_F(SoundManagerTest, OnlyAStoredOneReadsAsOnAndAToggleFromOffStoresOne) {
  // The values 2 and -1 show that the test is "equals one", not "is not zero". Toggling from a
  // stored 2 therefore goes from off to on and stores 1, while toggling from 1 stores 0.
  struct { int32_t stored; bool on; } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
  for (auto c : cases) {
    Prefs::SetInt("sound", c.stored);
    Prefs::SetInt("music", c.stored);
    SoundManager::Instance.Reset();  // as if the game started again
    SoundManager* sm = LoadManager();
    EXPECT_EQ(sm->isSoundEnable, c.on) << c.stored;
    EXPECT_EQ(sm->isMusicEnable, c.on) << c.stored;
    EXPECT_EQ(Prefs::GetInt("sound"), c.stored);  // a present key is never rewritten
    sm->TogleSound();
    EXPECT_EQ(Prefs::GetInt("sound"), c.on ? 0 : 1) << c.stored;
    // The manager outlives scene loads, so it is destroyed by hand, and the step lets the removal
    // finish. Otherwise the next round's manager would be a second one and remove itself.
    tw.World().Destroy(&sm->GetObject());
    tw.Step();
  }
}

// Calls go through the registry, so the operation names are tested along with the playback. The
// sound's holder must be persistent, or a scene load would cut the sound off.
TEST_F(SoundManagerTest, EachClipOperationPlaysItsClipAsOneHalfVolumeOneShotAtTheOrigin) {
  SoundManager* sm = LoadManager();
  for (const auto& op : CLIP_OPERATIONS) {
    Mixer().ClearPlays();
    ASSERT_TRUE(Registry::Invoke(*sm, op.operation, {})) << op.operation;
    ASSERT_EQ(PlayedClips(), std::vector<std::string>{op.clip}) << op.operation;
    EXPECT_FLOAT_EQ(Mixer().Plays()[0].volume, 0.5f);
    EXPECT_FALSE(Mixer().Plays()[0].loop);
    ASSERT_EQ(OneShots().size(), 1u) << op.operation;
    platform::SceneObject* holder = OneShots()[0];
    EXPECT_EQ(holder->transform.Position(), (platform::Vec3{0, 0, 0}));
    EXPECT_TRUE(tw.World().IsPersistent(holder));
    ASSERT_NE(holder->GetComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(holder->GetComponent<AudioSource>()->IsPlaying());
    // The holder is removed before the next operation; left in place, it would make the next count
    // of one-shots 2 instead of 1.
    tw.World().Destroy(holder);
    tw.Step();
  }
}

// Looks for holder objects as well as plays, so a silent object left in the scene would fail too.
TEST_F(SoundManagerTest, WithSoundOffNoOperationCreatesAnObject) {
  Prefs::SetInt("sound", 0);
  SoundManager* sm = LoadManager();
  for (const auto& op : CLIP_OPERATIONS) Registry::Invoke(*sm, op.operation, {});
  EXPECT_TRUE(OneShots().empty());
  EXPECT_TRUE(Mixer().Plays().empty());
}

TEST_F(SoundManagerTest, OverlappingSoundsAreSeparateObjectsEachGoneAfterItsClip) {
  SoundManager* sm = LoadManager();
  sm->MakeCoinSound();
  sm->MakeCoinSound();
  ASSERT_EQ(OneShots().size(), 2u);
  float length = sm->coin.clip->Length();
  // Rounds the clip's length up to whole frames. For a clip of 10.4 steps this gives 11: after 9
  // steps both copies must still sound, and after 3 more, 12 in all, both must be gone. The margin
  // on either side keeps the test off the exact frame of removal.
  int frames = static_cast<int>(std::ceil(length / test::TestWorld::STEP));
  tw.Step(frames - 2);
  EXPECT_EQ(OneShots().size(), 2u);
  EXPECT_EQ(Mixer().VoiceCount(), 2);
  tw.Step(3);
  EXPECT_TRUE(OneShots().empty());
  EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(SoundManagerTest, SoundStartedJustBeforeASceneLoadPlaysToItsEnd) {
  SoundManager* sm = LoadManager();
  sm->ExplosionSound();
  // The count taken before the load is compared with the one after it, so a voice stopped or
  // started over twice by the load would show.
  int voice = Mixer().VoiceCount();
  tw.LoadScene(EmptyScene());
  tw.Step();
  ASSERT_EQ(OneShots().size(), 1u);
  EXPECT_EQ(Mixer().VoiceCount(), voice);
  EXPECT_EQ(SoundManager::Instance.Get(), sm);  // the manager survived the load too
  // One frame has already run since the load, so stepping the clip's whole length goes past its
  // end.
  tw.StepSeconds(sm->explosion.clip->Length());
  EXPECT_TRUE(OneShots().empty());
  EXPECT_EQ(Mixer().VoiceCount(), 0);
}

TEST_F(SoundManagerTest, TogglesFlipTheSwitchesAndSaveAtOnce) {
  // The file-backed store is put in use before the manager loads, so that the manager's first
  // writes land in it as well.
  platform::PreferenceStore store(folder.File("prefs"));
  Prefs::Use(&store);
  // Opens a second store on the same file at each call, so the value comes from disk and not from
  // the memory of the store in use. The -99 stands for a missing key and cannot be mistaken for a
  // switch value of 0 or 1.
  auto saved = [&](const char* key) {
    platform::PreferenceStore onDisk(folder.File("prefs"));
    onDisk.Load();
    return onDisk.HasKey(key) ? onDisk.GetInt(key) : -99;
  };
  SoundManager* sm = LoadManager();
  EXPECT_EQ(saved("sound"), 1);
  EXPECT_EQ(saved("music"), 1);
  sm->TogleSound();
  EXPECT_FALSE(sm->IsSoundEnable());
  EXPECT_EQ(saved("sound"), 0);
  sm->TogleMusic();
  EXPECT_FALSE(sm->IsMusicEnable());
  EXPECT_EQ(saved("music"), 0);
  sm->TogleSound();
  sm->TogleMusic();
  EXPECT_EQ(saved("sound"), 1);
  EXPECT_EQ(saved("music"), 1);
  // The store is a local of this test, so the world's own store is put back before it goes out of
  // scope; otherwise the preferences would keep a pointer to a dead object.
  Prefs::Use(&tw.Prefs());
}

TEST_F(SoundManagerTest, MusicStartsOnlyWhileOnAndStopsWhateverTheSwitch) {
  SoundManager* sm = LoadManager();
  AudioSource* music = sm->GetComponent<AudioSource>();
  sm->PlayMusic();
  sm->PlayMusic();  // already on: not started over
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(PlayedClips(), std::vector<std::string>{"music"});
  sm->TogleMusic();
  EXPECT_TRUE(music->IsPlaying());  // the switch alone does not stop it
  sm->StopMusic();
  EXPECT_FALSE(music->IsPlaying());
  // The switch is still off here, so this call must leave the stopped source silent.
  sm->PlayMusic();
  EXPECT_FALSE(music->IsPlaying());
  sm->TogleMusic();
  // Stops with the switch on, the other half of the claim that stopping ignores the switch. The
  // play that follows then starts the source again.
  sm->StopMusic();
  sm->PlayMusic();
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundManagerTest, SecondManagerBroughtByAReloadRemovesItselfAndLeavesTheMusicAlone) {
  // Both component orders are tried because a music source that stands before the manager could
  // start before the manager finds out it is a copy.
  for (bool musicFirst : {true, false}) {
    SoundManager::Instance.Reset();
    tw.LoadScene(EmptyScene());
    // A scene load leaves persistent objects alone, so the earlier round's manager is destroyed
    // here and gone after the step.
    for (platform::SceneObject* r : tw.World().Roots()) tw.World().Destroy(r);
    tw.Step();
    soundtest::SceneOptions o;
    o.musicFirst = musicFirst;
    // The copy's source would start by itself on load, which is what makes a voice count of 2
    // possible and the check for 1 meaningful.
    o.playMusicOnStart = true;
    std::string scene = WriteScene(o, "sound_reload");
    tw.LoadScene(scene);
    SoundManager* first = SoundManager::Instance.Get();
    AudioSource* music = first->GetComponent<AudioSource>();
    tw.Step();
    tw.LoadScene(scene);
    EXPECT_EQ(Mixer().VoiceCount(), 1) << musicFirst;  // not even for the copy's last frame
    tw.Step();
    EXPECT_EQ(SoundManager::Instance.Get(), first) << musicFirst;
    int managers = 0;
    // Counts over all roots, since the shared instance alone would not show a copy still standing
    // beside it.
    for (platform::SceneObject* r : tw.World().Roots())
      if (r->GetComponent<SoundManager>()) ++managers;
    EXPECT_EQ(managers, 1) << musicFirst;
    EXPECT_TRUE(music->IsPlaying()) << musicFirst;
    EXPECT_EQ(Mixer().VoiceCount(), 1) << musicFirst;
  }
}

TEST_F(SoundManagerTest, UnsetPlayedClipsAreReportedByFieldAndStaySilent) {
  soundtest::SceneOptions o;
  // One field that an operation plays and two that none does: only the first may be reported. The
  // quotes in the searched text keep a field name from matching inside a longer one.
  o.unset = {"coin", "finalflash", "finger_laaser"};
  SoundManager* sm = LoadManager(o);
  EXPECT_TRUE(tw.LogContains("the clip field \"coin\" is not set"));
  EXPECT_FALSE(tw.LogContains("\"finalflash\""));  // no operation plays it
  EXPECT_FALSE(tw.LogContains("\"finger_laaser\""));
  sm->MakeCoinSound();
  EXPECT_TRUE(OneShots().empty());
}

}  // namespace
