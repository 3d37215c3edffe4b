// The fighters' real links.
#include "match/MatchLinks.h"

#include "attack/ResultTextControler.h"
#include "common/FightMode.h"
#include "match/EnemySpawner.h"
#include "match/GameController.h"
#include "skills/EffectHelper.h"

namespace game {

// Forwards the fighters' requests to whichever match parts exist at the moment of the call. Each
// method looks up the shared instance anew, so no pointer to a part is kept from one scene to the
// next. Install registers a single function-static object, whose address stays valid after Install
// returns and which repeated calls reuse.
void MatchLinks::Install() {
  static MatchLinks links;
  FighterLinks::UseByDefault(&links);
}

void MatchLinks::NextRound() {
  if (GameController* gc = GameController::Instance.Get()) gc->NextRound();
}

void MatchLinks::IncreaseCoin(int32_t numCoin) {
  if (GameController* gc = GameController::Instance.Get()) gc->IncreaseCoin(numCoin);
}

void MatchLinks::StartGameOver() {
  // The name has to match the routine registered in GameController::Describe; the state changes
  // only after that routine's delay.
  if (GameController* gc = GameController::Instance.Get()) gc->StartRoutine("GameOver");
}

int32_t MatchLinks::Mode() const {
  GameController* gc = GameController::Instance.Get();
  return gc ? gc->mode : MODE_ATK;
}

void MatchLinks::SetMode(int32_t mode) {
  if (GameController* gc = GameController::Instance.Get()) gc->mode = mode;
}

void MatchLinks::GenEnemy() {
  if (EnemySpawner* spawner = EnemySpawner::instance.Get()) spawner->GenEnemy();
}

void MatchLinks::GenCoin(platform::Vec3 position) {
  if (EffectHelper* effects = EffectHelper::instance.Get()) effects->GenCoin(position);
}

void MatchLinks::GenExplosionEffect(int32_t type, bool isSkillOfEnemy) {
  if (EffectHelper* effects = EffectHelper::instance.Get()) effects->GenExplosionEffect(type, isSkillOfEnemy);
}

void MatchLinks::ShowInfoText(int32_t type) {
  if (ResultTextControler* results = ResultTextControler::instance.Get()) results->ShowInfoText(type);
}

}  // namespace game
