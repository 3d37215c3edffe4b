// One-shot playback of the clip roster, the music source and the two player switches.
#include "audio/SoundManager.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"

namespace game {

using platform::AudioClipPtr;
using platform::AudioSource;
using platform::ClipRef;
using platform::Prefs;

// Clip sounds and music take separate paths. A clip operation hands its field to MakeNormalSound,
// which checks the sound switch and the clip, then has PlayAudioClip build a temporary object that
// plays it and goes away. Music uses the AudioSource on the manager's own object and obeys the
// other switch. OnCreate has to run before either, because both switches are false until it reads
// them from the preferences. The two tables below feed Describe, and the first also drives the
// check for unset clips.
platform::Ref<SoundManager> SoundManager::Instance;

namespace {

// Ties a clip's registered name to its member, so one table serves both Describe and
// ReportMissingClips. A clip field left out of the table is neither registered nor checked.
struct ClipField {
  const char* name;
  ClipRef SoundManager::*member;
  bool played;  // some operation plays it, so the scene must set it
};

// The roster in declaration order.
constexpr ClipField CLIP_FIELDS[] = {
    {"explosion", &SoundManager::explosion, true},
    {"miniExplosion", &SoundManager::miniExplosion, true},
    {"smallBlast", &SoundManager::smallBlast, true},
    {"attackSound", &SoundManager::attackSound, true},
    {"miss", &SoundManager::miss, true},
    {"diabay", &SoundManager::diabay, true},
    {"throwSound", &SoundManager::throwSound, true},
    {"chargeSound", &SoundManager::chargeSound, true},
    {"chargeSound2", &SoundManager::chargeSound2, true},
    {"chargeSound3", &SoundManager::chargeSound3, true},
    {"beamSound", &SoundManager::beamSound, true},
    {"hit1", &SoundManager::hit1, true},
    {"dessaMultiBlast", &SoundManager::dessaMultiBlast, true},
    {"congratulationSound", &SoundManager::congratulationSound, true},
    {"aura", &SoundManager::aura, true},
    {"basic_beam_charge", &SoundManager::basic_beam_charge, true},
    {"bigbang_fire", &SoundManager::bigbang_fire, true},
    {"skill_fire", &SoundManager::skill_fire, true},
    {"death_fall", &SoundManager::death_fall, true},
    {"disc_skill", &SoundManager::disc_skill, true},
    {"finalflash", &SoundManager::finalflash, false},
    {"finger_laaser", &SoundManager::finger_laaser, false},
    {"kiexplosion", &SoundManager::kiexplosion, true},
    {"ligntingcharge", &SoundManager::ligntingcharge, true},
    {"masscharge", &SoundManager::masscharge, true},
    {"powerup", &SoundManager::powerup, true},
    {"axit", &SoundManager::axit, true},
    {"sbc_fire", &SoundManager::sbc_fire, true},
    {"scatter_beam", &SoundManager::scatter_beam, true},
    {"berrin", &SoundManager::berrin, true},
    {"telekinesis_fire", &SoundManager::telekinesis_fire, true},
    {"teleport", &SoundManager::teleport, true},
    {"lighting", &SoundManager::lighting, true},
    {"coin", &SoundManager::coin, true},
    {"clickSound", &SoundManager::clickSound, true},
    {"startSound", &SoundManager::startSound, true},
};

// Pairs a registered name with a method that takes no arguments. The string is separate from the
// C++ identifier, so renaming the method leaves the registered name as it was.
struct ClipOperation {
  const char* name;
  void (SoundManager::*play)();
};

// PlayClick is absent because it is static and doesn't fit the member pointer type; MakeClickSound
// is the registered way to the same sound.
constexpr ClipOperation CLIP_OPERATIONS[] = {
    {"ExplosionSound", &SoundManager::ExplosionSound},
    {"MakeMiniExplosionSound", &SoundManager::MakeMiniExplosionSound},
    {"SmallBlastSound", &SoundManager::SmallBlastSound},
    {"MakeAttackSound", &SoundManager::MakeAttackSound},
    {"MissSound", &SoundManager::MissSound},
    {"DiaBaySound", &SoundManager::DiaBaySound},
    {"ThrowSound", &SoundManager::ThrowSound},
    {"ChargeSound", &SoundManager::ChargeSound},
    {"ChargeSound2", &SoundManager::ChargeSound2},
    {"ChargeSound3", &SoundManager::ChargeSound3},
    {"BeamSound", &SoundManager::BeamSound},
    {"HitSound", &SoundManager::HitSound},
    {"DessaMultiBlast", &SoundManager::DessaMultiBlast},
    {"MakeCongratulationSound", &SoundManager::MakeCongratulationSound},
    {"MakeAuraSound", &SoundManager::MakeAuraSound},
    {"MakeBasicBeamCharge", &SoundManager::MakeBasicBeamCharge},
    {"MakeBigbangFire", &SoundManager::MakeBigbangFire},
    {"MakeSkillFire", &SoundManager::MakeSkillFire},
    {"MakeDeathFall", &SoundManager::MakeDeathFall},
    {"MakeDiscSkill", &SoundManager::MakeDiscSkill},
    {"MakeKiExplosion", &SoundManager::MakeKiExplosion},
    {"MakeLigntingCharge", &SoundManager::MakeLigntingCharge},
    {"MakeMassCharge", &SoundManager::MakeMassCharge},
    {"MakePowerUp", &SoundManager::MakePowerUp},
    {"MakeAxit", &SoundManager::MakeAxit},
    {"MakeSbcFire", &SoundManager::MakeSbcFire},
    {"MakeScatterBeam", &SoundManager::MakeScatterBeam},
    {"MakeBerrin", &SoundManager::MakeBerrin},
    {"MakeTelekinesisFire", &SoundManager::MakeTelekinesisFire},
    {"TeleportSound", &SoundManager::TeleportSound},
    {"LigntingSound", &SoundManager::LigntingSound},
    {"MakeCoinSound", &SoundManager::MakeCoinSound},
    {"MakeClickSound", &SoundManager::MakeClickSound},
    {"MakePlaySound", &SoundManager::MakePlaySound},
};

}  // namespace

void SoundManager::Describe(platform::ClassInfo<SoundManager>& c) {
  for (const ClipField& f : CLIP_FIELDS) c.Field(f.name, f.member);
  for (const ClipOperation& op : CLIP_OPERATIONS) c.Operation(op.name, op.play);
  c.Operation("PlayMusic", &SoundManager::PlayMusic);
  c.Operation("StopMusic", &SoundManager::StopMusic);
  c.Operation("TogleSound", &SoundManager::TogleSound);
  c.Operation("TogleMusic", &SoundManager::TogleMusic);
  // The body is empty, so calling this operation changes nothing; the two toggles already save for
  // themselves.
  c.Operation("SaveSoundInfo", &SoundManager::SaveSoundInfo);
}

// The first manager claims Instance and outlives scene loads; a later copy finds another object
// there and removes its own.
void SoundManager::OnCreate() {
  if (!Instance) {
    Instance = this;
    GetWorld().DontDestroyOnLoad(&Object());
    // Only the manager that stays reports, so copies from later scene loads don't repeat the
    // errors.
    ReportMissingClips();
  } else if (Instance.Get() != this) {
    // Removal waits for the end of the frame, so this copy still runs the rest of the method,
    // including the preference reads.
    GetWorld().Destroy(&Object());
    // The survivor's music goes on; this copy's must not start over it for a frame.
    if (AudioSource* music = MusicSource()) music->SetEnabled(false);
  }
  // Only a missing key gets the default of 1, so a first run starts with both switches on while a
  // stored 0 stays off.
  for (const char* key : {"sound", "music"})
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 1);
  Prefs::Save();
  // Exactly 1 means on; any other stored number, such as 2, reads as off.
  isSoundEnable = Prefs::GetInt("sound") == 1;
  isMusicEnable = Prefs::GetInt("music") == 1;
}

// Tests each table entry through its member pointer on this instance. Entries marked as not
// played, finalflash and finger_laaser, may stay unset without an error.
void SoundManager::ReportMissingClips() const {
  for (const ClipField& f : CLIP_FIELDS)
    if (f.played && !(this->*f.member))
      platform::Log::Error("SoundManager on " + Object().Path() + ": the clip field \"" + f.name +
                           "\" is not set; its sound stays silent");
}

// The switch is read only as a sound starts, so turning sound off lets clips already playing run
// out. An unset clip is dropped here without a log, since ReportMissingClips has already named it.
void SoundManager::MakeNormalSound(const ClipRef& originalClip) {
  if (!isSoundEnable || !originalClip) return;
  PlayAudioClip(originalClip.clip, {0, 0, 0}, ONE_SHOT_VOLUME);
}

// Each call makes its own object and source, so the same clip can overlap itself instead of
// cutting off the earlier one. The clip is dereferenced unchecked, so it must not be null.
AudioSource* SoundManager::PlayAudioClip(const AudioClipPtr& clip, platform::Vec3 position, float volume) {
  platform::World& world = GetWorld();
  platform::SceneObject* holder = world.CreateObject("One shot audio");
  holder->transform.SetLocalPosition(position);
  auto* source = holder->AddComponent<AudioSource>();
  source->clip = {clip->name, clip};
  source->volume = volume;
  source->Play();
  // The delay is the clip's length, so the holder goes when the sound ends. Without it every sound
  // played would leave an object behind, as scene loads don't clear it either.
  world.Destroy(holder, clip->Length());
  // A sound started just before a scene change is heard to its end.
  world.DontDestroyOnLoad(holder);
  // The source lives only as long as its holder, so a caller must not keep this pointer beyond the
  // clip's length.
  return source;
}

// Looks on the manager's own object, so it doesn't pick up one-shot sources, which sit on their
// holders. It can return null, and each caller checks for that.
AudioSource* SoundManager::MusicSource() const { return GetComponent<AudioSource>(); }

void SoundManager::PlayMusic() {
  if (!isMusicEnable) return;
  AudioSource* music = MusicSource();
  // Music already playing is left alone, so repeated calls don't restart the track.
  if (music && !music->IsPlaying()) music->Play();
}

// Ignores the music switch, so it also works after the switch has been turned off.
void SoundManager::StopMusic() {
  if (AudioSource* music = MusicSource()) music->Stop();
}

// Saved at once, and the next MakeNormalSound call sees the new value.
void SoundManager::TogleSound() {
  isSoundEnable = !isSoundEnable;
  Prefs::SetInt("sound", isSoundEnable ? 1 : 0);
  Prefs::Save();
}

// Flips and stores the switch without touching the source. To turn music on, call this before
// PlayMusic, which returns early while the switch is off; to silence a playing track, call
// StopMusic as well.
void SoundManager::TogleMusic() {
  isMusicEnable = !isMusicEnable;
  Prefs::SetInt("music", isMusicEnable ? 1 : 0);
  Prefs::Save();
}

// This and the one-line methods below differ only in the clip they pass, so the switch and unset
// clip rules live in MakeNormalSound alone.
void SoundManager::ExplosionSound() { MakeNormalSound(explosion); }
void SoundManager::MakeMiniExplosionSound() { MakeNormalSound(miniExplosion); }
void SoundManager::SmallBlastSound() { MakeNormalSound(smallBlast); }
void SoundManager::MakeAttackSound() { MakeNormalSound(attackSound); }
void SoundManager::MissSound() { MakeNormalSound(miss); }
void SoundManager::DiaBaySound() { MakeNormalSound(diabay); }
void SoundManager::ThrowSound() { MakeNormalSound(throwSound); }
void SoundManager::ChargeSound() { MakeNormalSound(chargeSound); }
void SoundManager::ChargeSound2() { MakeNormalSound(chargeSound2); }
void SoundManager::ChargeSound3() { MakeNormalSound(chargeSound3); }
void SoundManager::BeamSound() { MakeNormalSound(beamSound); }
void SoundManager::HitSound() { MakeNormalSound(hit1); }
void SoundManager::DessaMultiBlast() { MakeNormalSound(dessaMultiBlast); }
void SoundManager::MakeCongratulationSound() { MakeNormalSound(congratulationSound); }
void SoundManager::MakeAuraSound() { MakeNormalSound(aura); }
void SoundManager::MakeBasicBeamCharge() { MakeNormalSound(basic_beam_charge); }
void SoundManager::MakeBigbangFire() { MakeNormalSound(bigbang_fire); }
void SoundManager::MakeSkillFire() { MakeNormalSound(skill_fire); }
void SoundManager::MakeDeathFall() { MakeNormalSound(death_fall); }
void SoundManager::MakeDiscSkill() { MakeNormalSound(disc_skill); }
void SoundManager::MakeKiExplosion() { MakeNormalSound(kiexplosion); }
void SoundManager::MakeLigntingCharge() { MakeNormalSound(ligntingcharge); }
void SoundManager::MakeMassCharge() { MakeNormalSound(masscharge); }
void SoundManager::MakePowerUp() { MakeNormalSound(powerup); }
void SoundManager::MakeAxit() { MakeNormalSound(axit); }
void SoundManager::MakeSbcFire() { MakeNormalSound(sbc_fire); }
void SoundManager::MakeScatterBeam() { MakeNormalSound(scatter_beam); }
void SoundManager::MakeBerrin() { MakeNormalSound(berrin); }
void SoundManager::MakeTelekinesisFire() { MakeNormalSound(telekinesis_fire); }
void SoundManager::TeleportSound() { MakeNormalSound(teleport); }
void SoundManager::LigntingSound() { MakeNormalSound(lighting); }
void SoundManager::MakeCoinSound() { MakeNormalSound(coin); }
void SoundManager::MakeClickSound() { MakeNormalSound(clickSound); }
void SoundManager::PlayClick() {
  // Tests the shared instance first, so a click before any manager exists does nothing.
  if (SoundManager* sound = Instance.Get()) sound->MakeClickSound();
}
// Plays the startSound clip as a one-shot under the sound switch; the music track is PlayMusic's
// job.
void SoundManager::MakePlaySound() { MakeNormalSound(startSound); }

}  // namespace game
