// The real links: straight to the shared instances of the match's other parts.
#include "fighters/FighterLinks.h"

#include "attack/ResultTextControler.h"
#include "match/EnemySpawner.h"
#include "match/GameController.h"
#include "skills/EffectHelper.h"

namespace game {

namespace {
// Passes what a fighter asks for on to the match controller, the spawners or the result words, and
// drops the request when that part has no instance. Current() returns the object installed through
// Use(), or a built-in default when none is; both live in function-local statics, so they are
// ready at the first call.
FighterLinks*& Installed() {
  static FighterLinks* links = nullptr;
  return links;
}
}  // namespace

FighterLinks& FighterLinks::Current() {
  static FighterLinks real;
  FighterLinks* links = Installed();
  return links ? *links : real;
}

// Stores only the pointer, so the object must stay alive until another call replaces it.
void FighterLinks::Use(FighterLinks* links) { Installed() = links; }

void FighterLinks::NextRound() {
  if (GameController* gc = GameController::Instance.Get()) gc->NextRound();
}

void FighterLinks::IncreaseCoin(int32_t numCoin) {
  if (GameController* gc = GameController::Instance.Get()) gc->IncreaseCoin(numCoin);
}

void FighterLinks::StartGameOver() {
  // The routine runs on the controller, so a dying fighter that stops its own routines does not
  // stop it.
  if (GameController* gc = GameController::Instance.Get()) gc->StartRoutine("GameOver");
}

int32_t FighterLinks::Mode() const {
  GameController* gc = GameController::Instance.Get();
  // The fallback differs from MODE_TEMP, so without a controller the player's skill ending goes on
  // to its check for a miss.
  return gc ? gc->mode : GameController::MODE_ATK;
}

void FighterLinks::SetMode(int32_t mode) {
  if (GameController* gc = GameController::Instance.Get()) gc->mode = mode;
}

void FighterLinks::GenEnemy() {
  if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->GenEnemy();
}

void FighterLinks::GenCoin(platform::Vec3 position) {
  if (EffectHelper* effects = EffectHelper::instance.Get()) effects->GenCoin(position);
}

void FighterLinks::GenExplosionEffect(int32_t type, bool isSkillOfEnemy) {
  if (EffectHelper* effects = EffectHelper::instance.Get()) effects->GenExplosionEffect(type, isSkillOfEnemy);
}

void FighterLinks::ShowInfoText(int32_t type) {
  if (ResultTextControler* results = ResultTextControler::instance.Get()) results->ShowInfoText(type);
}

}  // namespace game
