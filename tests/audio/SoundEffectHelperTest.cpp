// The animation sound relays: each forwards to its sound manager operation and obeys the switch.
#include <gtest/gtest.h>

#include "SoundManagerFixture.h"
#include "audio/SoundEffectHelper.h"
#include "platform/prefs/Prefs.h"

using game::SoundEffectHelper;
using platform::Registry;

namespace {

// The relay sits on an object of its own, "Fighter", apart from the sound manager's object, so a
// sound can only come out by way of the shared manager. Making a relay does not load a manager;
// each test decides whether to call LoadManager first.
struct SoundEffectHelperTest : soundtest::SoundManagerFixture {
  SoundEffectHelper* MakeRelay() { return tw.Create("Fighter")->AddComponent<SoundEffectHelper>(); }
};

// Both fields are names: the operation looked up through the registry, and the clip expected in
// the mixer's record. The fixture's scene gives each clip field the sound of the same name, so
// field name and played clip match.
struct Relay {
  const char* relay;
  const char* clip;
};

// Three relays are named differently from what they call: AttackSound, DessaMultiBlastSound and
// LightingSound.
const Relay RELAYS[] = {
    {"ExplosionSound", "explosion"}, {"SmallBlastSound", "smallBlast"}, {"MissSound", "miss"},
    {"AttackSound", "attackSound"}, {"DiaBaySound", "diabay"}, {"ThrowSound", "throwSound"},
    {"ChargeSound", "chargeSound"}, {"ChargeSound2", "chargeSound2"}, {"ChargeSound3", "chargeSound3"},
    {"BeamSound", "beamSound"}, {"DessaMultiBlastSound", "dessaMultiBlast"}, {"TeleportSound", "teleport"},
    {"LightingSound", "lighting"}, {"MakeAuraSound", "aura"}, {"MakeBasicBeamCharge", "basic_beam_charge"},
    {"MakeBigbangFire", "bigbang_fire"}, {"MakeSkillFire", "skill_fire"}, {"MakeDeathFall", "death_fall"},
    {"MakeDiscSkill", "disc_skill"}, {"MakeKiExplosion", "kiexplosion"},
    {"MakeLigntingCharge", "ligntingcharge"}, {"MakeMassCharge", "masscharge"}, {"MakePowerUp", "powerup"},
    {"MakeAxit", "axit"}, {"MakeSbcFire", "sbc_fire"}, {"MakeScatterBeam", "scatter_beam"},
    {"MakeBerrin", "berrin"}, {"MakeTelekinesisFire", "telekinesis_fire"}};

// Plays are cleared before each call, so the comparison fails on a second clip as well as on a
// wrong one.
TEST_F(SoundEffectHelperTest, EachRelayPlaysItsClipThroughTheManager) {
  LoadManager();
  SoundEffectHelper* relay = MakeRelay();
  for (const Relay& r : RELAYS) {
    Mixer().ClearPlays();
    ASSERT_TRUE(Registry::Invoke(*relay, r.relay, {})) << r.relay;
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{r.clip}) << r.relay;
  }
  // No frame is stepped in the loop, so every one-shot object is still there and their number
  // equals the table's length.
  EXPECT_EQ(OneShots().size(), std::size(RELAYS));
}

TEST_F(SoundEffectHelperTest, EveryRelayIsSilentWithSoundOff) {
  // The switch has to be stored before the manager loads, because the manager takes it from the
  // preferences at its start.
  platform::Prefs::SetInt("sound", 0);
  LoadManager();
  SoundEffectHelper* relay = MakeRelay();
  for (const Relay& r : RELAYS) Registry::Invoke(*relay, r.relay, {});
  EXPECT_TRUE(Mixer().Plays().empty());
  EXPECT_TRUE(OneShots().empty());
}

TEST_F(SoundEffectHelperTest, ARelayOnTwoFramesInARowPlaysTwoOverlappingCopies) {
  LoadManager();
  SoundEffectHelper* relay = MakeRelay();
  relay->ChargeSound();
  tw.Step();
  relay->ChargeSound();
  EXPECT_EQ(OneShots().size(), 2u);
  EXPECT_EQ(Mixer().VoiceCount(), 2);
}

// LoadManager is deliberately not called. The logged message must name the operation that found no
// manager.
TEST_F(SoundEffectHelperTest, WithoutAManagerARelayLogsAndStaysSilent) {
  SoundEffectHelper* relay = MakeRelay();
  relay->BeamSound();
  EXPECT_TRUE(tw.LogContains("no sound manager for BeamSound"));
  EXPECT_TRUE(OneShots().empty());
}

}  // namespace
