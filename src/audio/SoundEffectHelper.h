// Lets a fighter's or effect's animation play sounds: its events can only call operations on
// scripts of their own object, so each relay forwards to the sound manager's shared instance.
#pragma once

#include "platform/core/Script.h"

namespace game {

class SoundManager;

class SoundEffectHelper : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<SoundEffectHelper>& c);

  void ExplosionSound();
  void SmallBlastSound();
  void MissSound();
  void AttackSound();
  void DiaBaySound();
  void ThrowSound();
  void ChargeSound();
  void ChargeSound2();
  void ChargeSound3();
  void BeamSound();
  void DessaMultiBlastSound();
  void TeleportSound();
  void LightingSound();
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

 private:
  // Calls `play` on the shared sound manager; without one, logs and stays silent.
  void Relay(void (SoundManager::*play)(), const char* relayName);
};

}  // namespace game
