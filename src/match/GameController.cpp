// The match controller.
#include "match/GameController.h"

namespace game {

platform::Ref<GameController> GameController::Instance;

void GameController::Describe(platform::ClassInfo<GameController>& c) {
  c.Field("mode", &GameController::mode);
  c.Field("delayGameOver", &GameController::delayGameOver);
  c.Field("infoGroup", &GameController::infoGroup);
  c.Field("score", &GameController::score);
  c.Field("gameoverPanel", &GameController::gameoverPanel);
  c.Field("pausePanel", &GameController::pausePanel);
  c.Field("coin", &GameController::coin);
  c.Field("statusBar", &GameController::statusBar);
  c.Field("movelist", &GameController::movelist);
  c.Field("delayBeforeNextRound", &GameController::delayBeforeNextRound);
  c.Field("rewardVideoBtn", &GameController::rewardVideoBtn);
  c.Field("rewardVideoPanel", &GameController::rewardVideoPanel);
  c.Field("isTutorial", &GameController::isTutorial);

  c.Operation("NextRound", &GameController::NextRound);
  c.Operation("IncreaseScore", &GameController::IncreaseScore);
  c.Operation("IncreaseCoin", &GameController::IncreaseCoin);
  c.Operation("Pause", &GameController::Pause);
  c.Operation("Resume", &GameController::Resume);
  c.Operation("Quit", &GameController::Quit);
  c.Operation("Replay", &GameController::Replay);
  c.Operation("Share", &GameController::Share);
  c.Operation("Rate", &GameController::Rate);
  c.Operation("RewardVideoBtnClick", &GameController::RewardVideoBtnClick);
  c.Operation("ClickYesToWatchVideo", &GameController::ClickYesToWatchVideo);
  c.Operation("ClickNoToWatchVideo", &GameController::ClickNoToWatchVideo);

  c.Routine("GameOver", &GameController::GameOver);
  c.Routine("NextRoundThread", &GameController::NextRoundThread);
  c.Routine("EnemyAttackBack", &GameController::EnemyAttackBack);
}

void GameController::NextRound() {}
platform::Routine GameController::GameOver() { co_return; }
platform::Routine GameController::NextRoundThread() { co_return; }
void GameController::IncreaseScore() {}
void GameController::IncreaseCoin(int32_t) {}
void GameController::Pause() {}
void GameController::Resume() {}
void GameController::Quit() {}
void GameController::Replay() {}
void GameController::Share() {}
void GameController::Rate() {}
void GameController::RewardVideoBtnClick() {}
void GameController::ClickYesToWatchVideo() {}
void GameController::ClickNoToWatchVideo() {}
void GameController::OnCreate() {}
void GameController::OnFrame() {}
platform::Routine GameController::EnemyAttackBack() { co_return; }
void GameController::ProcessWhenGameStateChange() {}

}  // namespace game
