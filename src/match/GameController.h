// Runs one match: reacts to state changes, counts score and match coins, opens each exchange,
// ends the match and leaves it through the ad manager.
#pragma once

#include <cstdint>
#include <memory>

#include "common/FightMode.h"
#include "common/GameStateManager.h"
#include "common/MatchHooks.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace platform { class Text; }

namespace game {

enum class TypeActionWhenCloseFullAds : int32_t;

class GameController : public platform::Script, public MatchHooks {
 public:
  static void Describe(platform::ClassInfo<GameController>& c);

  // Written by the fighters, read by NextRound.
  int32_t mode = MODE_ATK;
  float delayGameOver = 0;
  std::unique_ptr<GameStateManager> GSM;
  static platform::Ref<GameController> Instance;
  platform::Ref<platform::SceneObject> infoGroup;
  int32_t score = 0;
  platform::Ref<platform::Text> scoreText;
  platform::Ref<platform::SceneObject> gameoverPanel;
  platform::Ref<platform::SceneObject> pausePanel;
  platform::Ref<platform::Text> gameover_score_txt;
  platform::Ref<platform::Text> gameover_hiscore_txt;
  platform::Ref<platform::Text> gameover_coin_txt;  // the match's coins, doubled after the video
  int32_t coin = 0;
  platform::Ref<platform::Text> coinTxt;
  platform::Ref<platform::SceneObject> statusBar;
  platform::Ref<platform::SceneObject> movelist;
  float delayBeforeNextRound = 0;
  platform::Ref<platform::SceneObject> rewardVideoBtn;
  platform::Ref<platform::SceneObject> rewardVideoPanel;
  bool isTutorial = false;

  void NextRound();
  platform::Routine GameOver();
  platform::Routine NextRoundThread();
  void IncreaseScore();
  void IncreaseCoin(int32_t numCoin);

  // Button handlers of the match scene.
  void Pause();
  void Resume();
  void Quit();
  void Replay();
  void Share();
  void Rate();
  void RewardVideoBtnClick();
  void ClickYesToWatchVideo();
  void ClickNoToWatchVideo();

  void OnCreate() override;
  // The R and Back keys.
  void OnFrame() override;
  void OnDestroyed() override;
  // Leaving the application keeps the match's coins, as leaving the match does.
  void OnApplicationQuit() override;
  void OnApplicationBackground() override;
  void OnApplicationFocus(bool focused) override;

  // What the arena's parts and the ad manager read and write of the running match.
  GameState MatchState() const override;
  int32_t MatchScore() const override { return score; }
  int32_t MatchCoin() const override { return coin; }
  void SetMatchCoin(int32_t value) override { coin = value; }
  void RefreshMatchCoin() override;
  void RewardVideoLoaded() override { OfferDoubleCoins(); }

 private:
  platform::Routine EnemyAttackBack();
  void ProcessWhenGameStateChange();
  void EnterPlaying();
  void EnterPaused();
  void EnterGameOver();
  // Hands `coin` to the data store at most once per match.
  void StoreMatchCoins();
  // A match left before its game-over panel (window closed, Replay or Quit in play) still
  // counts its score towards the best.
  void KeepBestScore();
  // The run on the records board, once per match, in the save of its best score.
  void KeepRecord();
  // The double-coins button, once per game over, for a match that earned coins, as soon as a
  // video is loaded (at game over or later, when a failed load is retried).
  void OfferDoubleCoins();
  void Leave(TypeActionWhenCloseFullAds action);
  void ClickSound();
  void HideBanner();
  void ShowBanner();
  void UpdateStats();

  int32_t coinsStored = 0;  // of this match's coins, those already in the store
  bool doubleCoinsOffered = false;
  bool recordKept = false;
  int32_t enemiesBefore = 0;  // the run's tally when this match began
};

}  // namespace game
