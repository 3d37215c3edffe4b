// The new best's pop, in the damage numbers' style.
#include "match/NewBest.h"

#include "data/DataScript.h"
#include "fighters/DamageNumber.h"
#include "match/GameController.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace game {

namespace {
constexpr platform::Color BEST_GREEN{0.55f, 1.0f, 0.62f, 1};
platform::Ref<GameController> bestShownFor;  // the match that has had its "NEW BEST!"
}  // namespace

void NewBest::ScoreRose(GameController& match) {
  if (match.isTutorial || bestShownFor.Get() == &match) return;
  DataScript* store = DataScript::Instance.Get();
  if (!store) return;
  int32_t best = store->GetHiScore();
  if (best <= 0 || match.score <= best) return;
  bestShownFor = &match;
  platform::Camera* camera = platform::Camera::Main();
  if (!camera) return;
  platform::Vec3 at{camera->ViewRect().Center().x, camera->ViewRect().Center().y + 1.5f, 0};
  DamageNumber::Pop(match.GetWorld(), at, "NEW BEST!", BEST_GREEN, 64);
}

}  // namespace game
