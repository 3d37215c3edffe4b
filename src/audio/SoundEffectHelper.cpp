// The relays from animation events to the sound manager.
#include "audio/SoundEffectHelper.h"

#include <string>

#include "audio/SoundManager.h"
#include "platform/core/Log.h"

namespace game {

// Gives animation events a way to play sounds through the shared manager. Describe registers each
// relay under a name; the relay called by that name hands Relay a pointer to a SoundManager
// method, plus its own name for the log. Relay fetches the manager, warns when there is none, and
// otherwise makes the call. The helper keeps no state of its own: whether a sound is then heard
// depends on the manager's sound switch and on the clip being set there.
void SoundEffectHelper::Describe(platform::ClassInfo<SoundEffectHelper>& c) {
  // The string is the name a caller uses, separate from the C++ method name. Changing a string
  // cuts off the animation events that use it, and a new relay needs a line here besides its
  // method.
  c.Operation("ExplosionSound", &SoundEffectHelper::ExplosionSound);
  c.Operation("SmallBlastSound", &SoundEffectHelper::SmallBlastSound);
  c.Operation("MissSound", &SoundEffectHelper::MissSound);
  c.Operation("AttackSound", &SoundEffectHelper::AttackSound);
  c.Operation("DiaBaySound", &SoundEffectHelper::DiaBaySound);
  c.Operation("ThrowSound", &SoundEffectHelper::ThrowSound);
  c.Operation("ChargeSound", &SoundEffectHelper::ChargeSound);
  c.Operation("ChargeSound2", &SoundEffectHelper::ChargeSound2);
  c.Operation("ChargeSound3", &SoundEffectHelper::ChargeSound3);
  c.Operation("BeamSound", &SoundEffectHelper::BeamSound);
  c.Operation("DessaMultiBlastSound", &SoundEffectHelper::DessaMultiBlastSound);
  c.Operation("TeleportSound", &SoundEffectHelper::TeleportSound);
  c.Operation("LightingSound", &SoundEffectHelper::LightingSound);
  c.Operation("MakeAuraSound", &SoundEffectHelper::MakeAuraSound);
  c.Operation("MakeBasicBeamCharge", &SoundEffectHelper::MakeBasicBeamCharge);
  c.Operation("MakeBigbangFire", &SoundEffectHelper::MakeBigbangFire);
  c.Operation("MakeSkillFire", &SoundEffectHelper::MakeSkillFire);
  c.Operation("MakeDeathFall", &SoundEffectHelper::MakeDeathFall);
  c.Operation("MakeDiscSkill", &SoundEffectHelper::MakeDiscSkill);
  c.Operation("MakeKiExplosion", &SoundEffectHelper::MakeKiExplosion);
  c.Operation("MakeLigntingCharge", &SoundEffectHelper::MakeLigntingCharge);
  c.Operation("MakeMassCharge", &SoundEffectHelper::MakeMassCharge);
  c.Operation("MakePowerUp", &SoundEffectHelper::MakePowerUp);
  c.Operation("MakeAxit", &SoundEffectHelper::MakeAxit);
  c.Operation("MakeSbcFire", &SoundEffectHelper::MakeSbcFire);
  c.Operation("MakeScatterBeam", &SoundEffectHelper::MakeScatterBeam);
  c.Operation("MakeBerrin", &SoundEffectHelper::MakeBerrin);
  c.Operation("MakeTelekinesisFire", &SoundEffectHelper::MakeTelekinesisFire);
}

// Takes a pointer to member so that the relays share one null check and one warning. It fits
// SoundManager methods that take no arguments and return nothing.
void SoundEffectHelper::Relay(void (SoundManager::*play)(), const char* relayName) {
  // Looked up on each call rather than stored, so a helper created before the manager still finds
  // it later.
  SoundManager* manager = SoundManager::Instance.Get();
  if (!manager) {
    // The object's path and the relay's name together tell which animation asked for the sound.
    platform::Log::Warning(std::string("SoundEffectHelper on ") + Object().Path() + ": no sound manager for " +
                           relayName + "; silent");
    return;
  }
  (manager->*play)();
}

// Each relay passes its own name, not the manager method's, so a warning shows the name the
// animation event used.
void SoundEffectHelper::ExplosionSound() { Relay(&SoundManager::ExplosionSound, "ExplosionSound"); }
void SoundEffectHelper::SmallBlastSound() { Relay(&SoundManager::SmallBlastSound, "SmallBlastSound"); }
void SoundEffectHelper::MissSound() { Relay(&SoundManager::MissSound, "MissSound"); }
// The names differ across the two classes here: AttackSound reaches MakeAttackSound, and a warning
// would say AttackSound.
void SoundEffectHelper::AttackSound() { Relay(&SoundManager::MakeAttackSound, "AttackSound"); }
void SoundEffectHelper::DiaBaySound() { Relay(&SoundManager::DiaBaySound, "DiaBaySound"); }
void SoundEffectHelper::ThrowSound() { Relay(&SoundManager::ThrowSound, "ThrowSound"); }
void SoundEffectHelper::ChargeSound() { Relay(&SoundManager::ChargeSound, "ChargeSound"); }
void SoundEffectHelper::ChargeSound2() { Relay(&SoundManager::ChargeSound2, "ChargeSound2"); }
void SoundEffectHelper::ChargeSound3() { Relay(&SoundManager::ChargeSound3, "ChargeSound3"); }
void SoundEffectHelper::BeamSound() { Relay(&SoundManager::BeamSound, "BeamSound"); }
// The manager's method has no Sound suffix.
void SoundEffectHelper::DessaMultiBlastSound() { Relay(&SoundManager::DessaMultiBlast, "DessaMultiBlastSound"); }
void SoundEffectHelper::TeleportSound() { Relay(&SoundManager::TeleportSound, "TeleportSound"); }
// The manager spells this one LigntingSound, and it plays the clip field named lighting. It is
// separate from MakeLigntingCharge, which plays ligntingcharge.
void SoundEffectHelper::LightingSound() { Relay(&SoundManager::LigntingSound, "LightingSound"); }
void SoundEffectHelper::MakeAuraSound() { Relay(&SoundManager::MakeAuraSound, "MakeAuraSound"); }
void SoundEffectHelper::MakeBasicBeamCharge() { Relay(&SoundManager::MakeBasicBeamCharge, "MakeBasicBeamCharge"); }
void SoundEffectHelper::MakeBigbangFire() { Relay(&SoundManager::MakeBigbangFire, "MakeBigbangFire"); }
void SoundEffectHelper::MakeSkillFire() { Relay(&SoundManager::MakeSkillFire, "MakeSkillFire"); }
void SoundEffectHelper::MakeDeathFall() { Relay(&SoundManager::MakeDeathFall, "MakeDeathFall"); }
void SoundEffectHelper::MakeDiscSkill() { Relay(&SoundManager::MakeDiscSkill, "MakeDiscSkill"); }
void SoundEffectHelper::MakeKiExplosion() { Relay(&SoundManager::MakeKiExplosion, "MakeKiExplosion"); }
void SoundEffectHelper::MakeLigntingCharge() { Relay(&SoundManager::MakeLigntingCharge, "MakeLigntingCharge"); }
void SoundEffectHelper::MakeMassCharge() { Relay(&SoundManager::MakeMassCharge, "MakeMassCharge"); }
void SoundEffectHelper::MakePowerUp() { Relay(&SoundManager::MakePowerUp, "MakePowerUp"); }
void SoundEffectHelper::MakeAxit() { Relay(&SoundManager::MakeAxit, "MakeAxit"); }
void SoundEffectHelper::MakeSbcFire() { Relay(&SoundManager::MakeSbcFire, "MakeSbcFire"); }
void SoundEffectHelper::MakeScatterBeam() { Relay(&SoundManager::MakeScatterBeam, "MakeScatterBeam"); }
void SoundEffectHelper::MakeBerrin() { Relay(&SoundManager::MakeBerrin, "MakeBerrin"); }
void SoundEffectHelper::MakeTelekinesisFire() { Relay(&SoundManager::MakeTelekinesisFire, "MakeTelekinesisFire"); }

}  // namespace game
