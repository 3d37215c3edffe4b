// The game's one audio service: plays every clip of its roster as a fire-and-forget one-shot,
// owns the music source and keeps the "sound" and "music" switches in the preference store.
// Survives scene loads as the shared instance; a copy brought by a later load removes itself.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipRef.h"
#include "platform/core/Math.h"
#include "platform/core/Script.h"

namespace game {

class SoundManager : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<SoundManager>& c);
  // One slot for the whole program. The menu scripts call Get() at each use and skip the sound
  // when it gives null, so a scene without this object still runs.
  static platform::Ref<SoundManager> Instance;

  // Fixed at compile time. PlayAudioClip takes its volume as an argument, so one sound can get
  // another level without changing this value.
  static constexpr float ONE_SHOT_VOLUME = 0.5f;

  platform::ClipRef explosion;
  platform::ClipRef miniExplosion;
  platform::ClipRef smallBlast;
  platform::ClipRef attackSound;
  platform::ClipRef miss;
  platform::ClipRef diabay;
  platform::ClipRef throwSound;
  platform::ClipRef chargeSound;
  platform::ClipRef chargeSound2;
  platform::ClipRef chargeSound3;
  platform::ClipRef beamSound;
  platform::ClipRef hit1;
  platform::ClipRef dessaMultiBlast;
  platform::ClipRef congratulationSound;
  platform::ClipRef aura;
  platform::ClipRef basic_beam_charge;
  platform::ClipRef bigbang_fire;
  platform::ClipRef skill_fire;
  platform::ClipRef death_fall;
  platform::ClipRef disc_skill;
  platform::ClipRef finalflash;
  platform::ClipRef finger_laaser;
  platform::ClipRef kiexplosion;
  platform::ClipRef ligntingcharge;
  platform::ClipRef masscharge;
  platform::ClipRef powerup;
  platform::ClipRef axit;
  platform::ClipRef sbc_fire;
  platform::ClipRef scatter_beam;
  platform::ClipRef berrin;
  platform::ClipRef telekinesis_fire;
  platform::ClipRef teleport;
  platform::ClipRef lighting;
  platform::ClipRef coin;
  platform::ClipRef clickSound;
  platform::ClipRef startSound;

  // Until something sets the flags, both getters answer false.
  bool isSoundEnable = false;
  bool isMusicEnable = false;

  void ExplosionSound();
  void MakeMiniExplosionSound();
  void SmallBlastSound();
  void MakeAttackSound();
  void MissSound();
  void DiaBaySound();
  void ThrowSound();
  void ChargeSound();
  void ChargeSound2();
  void ChargeSound3();
  void BeamSound();
  void HitSound();
  void DessaMultiBlast();
  void MakeCongratulationSound();
  void MakeAuraSound();
  void MakeBasicBeamCharge();
  void MakeBigbangFire();
  void MakeSkillFire();
  void MakeDeathFall();
  void MakeDiscSkill();
  void MakeKiExplosion();
  void MakeLigntingCharge();
  void MakeMassCharge();
  void MakePowerUp();
  void MakeAxit();
  void MakeSbcFire();
  void MakeScatterBeam();
  void MakeBerrin();
  void MakeTelekinesisFire();
  void TeleportSound();
  void LigntingSound();
  void MakeCoinSound();
  void MakeClickSound();
  // A button's click through the shared instance, when there is one (screens run without it in tests).
  static void PlayClick();
  void MakePlaySound();

  void PlayMusic();
  void StopMusic();
  // Answers from the member in memory and does not touch the preference store.
  bool IsSoundEnable() const { return isSoundEnable; }
  bool IsMusicEnable() const { return isMusicEnable; }
  // Returns nothing; a caller that shows the new state has to ask IsSoundEnable afterwards.
  void TogleSound();
  void TogleMusic();
  void SaveSoundInfo() {}

  void OnCreate() override;

 private:
  void MakeNormalSound(const platform::ClipRef& originalClip);
  platform::AudioSource* PlayAudioClip(const platform::AudioClipPtr& clip, platform::Vec3 position, float volume);
  // No field holds the music source, so it is obtained through this call.
  platform::AudioSource* MusicSource() const;
  void ReportMissingClips() const;
};

}  // namespace game
