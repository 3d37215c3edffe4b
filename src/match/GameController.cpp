// The match controller.
#include "match/GameController.h"

#include <string>

#include "ads/AdmobManager.h"
#include "attack/StatusBar.h"
#include "audio/SoundManager.h"
#include "common/MatchStats.h"
#include "data/DataScript.h"
#include "data/FighterRoster.h"
#include "data/RecordBoard.h"
#include "fighters/EnemyControler.h"
#include "match/NewBest.h"
#include "match/UI_Coin.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "platform/ui/Text.h"
#include "skills/SlowMotion.h"

namespace game {

using platform::Log;

// Runs the match as a state machine: OnCreate builds the GameStateManager, subscribes the change
// handler and asks for Playing. Buttons, keys, lost focus and the GameOver routine then only
// request states, while the Enter methods set panels, time scale and banner. Score and coins grow
// in plain fields that are mirrored to the texts and MatchStats. They reach the store at game
// over, on leaving or when the application goes to the background, with coinsStored and recordKept
// preventing double entries. Replay and Quit both finish in Leave, which hands the scene change to
// the ad manager or makes it itself.
platform::Ref<GameController> GameController::Instance;

namespace {

// Scene objects the scene forgot are reported and skipped; the match goes on without them.
void SetActive(const platform::Ref<platform::SceneObject>& object, bool active, const char* field) {
  if (object) object->SetActive(active);
  else Log::Warning(std::string("GameController: no ") + field + " object in the scene");
}

void Show(const platform::Ref<platform::Text>& text, const std::string& value, const char* field) {
  if (text) text->SetText(value);
  else Log::Warning(std::string("GameController: no ") + field + " text in the scene");
}

}  // namespace

void GameController::Describe(platform::ClassInfo<GameController>& c) {
  c.Field("mode", &GameController::mode);
  c.Field("delayGameOver", &GameController::delayGameOver);
  c.Field("infoGroup", &GameController::infoGroup);
  c.Field("score", &GameController::score);
  c.Field("scoreText", &GameController::scoreText);
  c.Field("gameoverPanel", &GameController::gameoverPanel);
  c.Field("pausePanel", &GameController::pausePanel);
  c.Field("gameover_score_txt", &GameController::gameover_score_txt);
  c.Field("gameover_hiscore_txt", &GameController::gameover_hiscore_txt);
  c.Field("gameover_coin_txt", &GameController::gameover_coin_txt);
  c.Field("coin", &GameController::coin);
  c.Field("coinTxt", &GameController::coinTxt);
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

  // MatchLinks starts this routine by its registered name, so the string here and the one there
  // must stay the same.
  c.Routine("GameOver", &GameController::GameOver);
  c.Routine("NextRoundThread", &GameController::NextRoundThread);
  c.Routine("EnemyAttackBack", &GameController::EnemyAttackBack);
}

// ---------------------------------------------------------------- lifecycle

void GameController::OnCreate() {
  Instance = this;
  MatchHooks::Publish(this);
  // The tally runs on across matches, so its value at the start is kept for KeepRecord to
  // subtract.
  enemiesBefore = MatchStats::enemiesDefeated;
  GSM = std::make_unique<GameStateManager>();
  // The handler has to be subscribed before the first SetGameState, or the change to Playing would
  // pass without EnterPlaying setting up the scene.
  GSM->OnStateChange.Add(this, &GameController::ProcessWhenGameStateChange);
  GSM->SetGameState(GameState::Playing);
  Show(scoreText, "0", "scoreText");
  Show(coinTxt, "0", "coinTxt");
  HideBanner();
}

void GameController::OnFrame() {
  if (platform::Input::DevKeyDown(platform::Key::R)) Replay();
  // Back depends on the state: it leaves from the game-over panel, resumes a paused match and
  // pauses a running one.
  if (platform::Input::KeyDown(platform::Key::Back)) {
    if (GSM->gameState == GameState::GameOver) Quit();
    else if (GSM->gameState == GameState::Paused) Resume();
    else Pause();
  }
}

void GameController::OnDestroyed() {
  // When another controller has already taken Instance, the live figures belong to that match and
  // must not be cleared by this one.
  if (Instance.Get() == this) MatchStats::ClearLive();
}

// May run several times in one match, since going to the background calls it too. That works
// because StoreMatchCoins hands over only what is still owed and KeepRecord stops at its flag.
void GameController::OnApplicationQuit() {
  platform::PrefsScope oneSave;  // the match's coins with its best score and record
  KeepBestScore();
  StoreMatchCoins();
}

// As on quitting: the page or app may not come back. Coins earned afterwards follow later.
void GameController::OnApplicationBackground() { OnApplicationQuit(); }

void GameController::OnApplicationFocus(bool focused) {
  // Only a running match is paused here. Pause at game over means Quit, so without the state check
  // losing focus on that panel would leave the match. GSM is tested because it stays null until
  // OnCreate has run.
  if (!focused && GSM && GSM->gameState == GameState::Playing) Pause();
}

GameState GameController::MatchState() const { return GSM ? GSM->gameState : GameState::NullState; }

// Brings every display of the coins in line with `coin`. SetMatchCoin only writes the field, so
// its caller needs this call afterwards for the texts and MatchStats to follow.
void GameController::RefreshMatchCoin() {
  Show(coinTxt, std::to_string(coin), "coinTxt");
  if (gameover_coin_txt) gameover_coin_txt->SetText(std::to_string(coin));
  if (UI_Coin* display = UI_Coin::instance.Get()) display->UpdateCoin();
  UpdateStats();
}

void GameController::UpdateStats() {
  MatchStats::Update(score, coin, GameStateName(MatchState()), !isTutorial);
}

// ---------------------------------------------------------------- state changes

void GameController::ProcessWhenGameStateChange() {
  Log::Info(std::string("Gamestate change from ") + GameStateName(GSM->lastGameState) + " to " +
            GameStateName(GSM->gameState));
  // A state without a case changes nothing in the scene, yet the statistics below still receive
  // its name.
  switch (GSM->gameState) {
    case GameState::Playing: EnterPlaying(); break;
    case GameState::Paused: EnterPaused(); break;
    case GameState::GameOver: EnterGameOver(); break;
    default: break;
  }
  UpdateStats();
}

void GameController::EnterPlaying() {
  SetActive(infoGroup, true, "infoGroup");
  SetActive(pausePanel, false, "pausePanel");
  platform::Time::SetScale(SlowMotion::PlayingScale());  // back to a finishing move's slow, if one runs
  HideBanner();
}

void GameController::EnterPaused() {
  // The scale stays at 0 until EnterPlaying sets the playing scale again, or Replay or Quit sets
  // it to 1.
  platform::Time::SetScale(0);
  SetActive(infoGroup, false, "infoGroup");
  SetActive(pausePanel, true, "pausePanel");
  ShowBanner();
}

void GameController::EnterGameOver() {
  platform::PrefsScope oneSave;  // the best score with the run's record
  SetActive(infoGroup, false, "infoGroup");
  SetActive(pausePanel, false, "pausePanel");
  SetActive(gameoverPanel, true, "gameoverPanel");
  // The panel repeats the text already on screen; the number itself is used only when the scene
  // has no score text.
  Show(gameover_score_txt, scoreText ? scoreText->text : std::to_string(score), "gameover_score_txt");
  // With 40 stored, a score of 42 is saved and shown as the best, while a score of 30 leaves 40 on
  // the panel. Without a data store the match's own score is shown.
  int32_t best = score;
  if (DataScript* store = DataScript::Instance.Get()) {
    best = store->GetHiScore();
    if (score >= best) {
      store->SaveHiScore(score);
      best = score;
    }
  } else {
    Log::Warning("GameController: no data store; the best score is not saved");
  }
  KeepRecord();
  Show(gameover_hiscore_txt, std::to_string(best), "gameover_hiscore_txt");
  if (gameover_coin_txt) gameover_coin_txt->SetText(std::to_string(coin));
  platform::Time::SetScale(0);
  ShowBanner();
  // Does nothing when no video is loaded yet; RewardVideoLoaded then makes the offer later, while
  // the panel is still up.
  OfferDoubleCoins();
  if (!isTutorial) ++MatchStats::matches;
}

// ---------------------------------------------------------------- exchanges

void GameController::NextRound() {
  if (isTutorial) return;
  // In defence the enemy's answer needs a pause, so a routine runs it; in attack the status bar
  // opens within this call.
  if (mode == MODE_DEF) {
    StartRoutine(EnemyAttackBack());
  } else if (mode == MODE_ATK) {
    SetActive(statusBar, true, "statusBar");
    SetActive(movelist, false, "movelist");
    StatusBar* bar = statusBar ? statusBar->GetComponent<StatusBar>() : nullptr;
    if (!bar) {
      Log::Warning("GameController: the statusBar object has no StatusBar; no attack exchange");
      return;
    }
    // Reached only with a StatusBar found, so an exchange that could not open is not counted in
    // MatchStats.
    bar->canTap = true;
    bar->ResetStatusBar();
    MatchStats::ExchangeOpened();
  }
}

// The bar goes away and the enemy takes its pose at once; the move list follows half a second
// later. The exchange is counted only if there is a move list to answer with.
platform::Routine GameController::EnemyAttackBack() {
  SetActive(statusBar, false, "statusBar");
  if (EnemyControler* enemy = EnemyControler::instance.Get()) enemy->AttackBack();
  else Log::Warning("GameController: no enemy to take its counter pose");
  co_await platform::WaitSeconds(0.5f);
  SetActive(movelist, true, "movelist");
  if (movelist) MatchStats::ExchangeOpened();
}

// The match keeps its current state during the delay, so the panels and the time scale change only
// when the wait is over.
platform::Routine GameController::GameOver() {
  co_await platform::WaitSeconds(delayGameOver);
  GSM->SetGameState(GameState::GameOver);
}

// NextRound reads `mode` after the wait, so a mode the fighters set during the delay decides which
// exchange opens.
platform::Routine GameController::NextRoundThread() {
  Log::Info("Start thread");
  co_await platform::WaitSeconds(delayBeforeNextRound);
  NextRound();
}

// The score must rise before NewBest looks at it, because it compares the match's score with the
// stored best: with a best of 10, reaching 10 shows nothing and reaching 11 brings the pop.
void GameController::IncreaseScore() {
  ++score;
  NewBest::ScoreRose(*this);
  Show(scoreText, std::to_string(score), "scoreText");
  UpdateStats();
}

void GameController::IncreaseCoin(int32_t numCoin) {
  coin += numCoin;
  RefreshMatchCoin();
}

// ---------------------------------------------------------------- buttons

void GameController::Pause() {
  // A finished match must not go back to Paused, so at game over this request leaves the match
  // instead.
  if (GSM->gameState == GameState::GameOver) {
    Quit();
    return;
  }
  GSM->SetGameState(GameState::Paused);
  ClickSound();
}

void GameController::Resume() {
  GSM->SetGameState(GameState::Playing);
  ClickSound();
}

// Pause and game over leave the time scale at 0, so it returns to 1 first. Coins are stored before
// Leave because the scene may change from there, and the scope spans both, so they share a save
// with the best score that Leave keeps.
void GameController::Replay() {
  platform::Time::SetScale(1);
  ClickSound();
  platform::PrefsScope oneSave;
  StoreMatchCoins();
  Leave(TypeActionWhenCloseFullAds::REPLAY);
}

// Follows the same order as Replay: time scale, coins, then Leave. A reward video is requested
// afterwards only if none is loaded already.
void GameController::Quit() {
  platform::Time::SetScale(1);
  platform::PrefsScope oneSave;
  StoreMatchCoins();
  Leave(TypeActionWhenCloseFullAds::QUIT);
  if (AdmobManager* ads = AdmobManager::Instance.Get(); ads && !ads->HasLoadVideo()) ads->RequestRewardBasedVideo();
  ClickSound();
}

void GameController::Share() {
  ClickSound();
  Quit();
}

void GameController::Rate() {
  ClickSound();
  std::string prefix = platform::Settings::Current().GetString("storeDetailsPrefix");
  // The address is the configured prefix with the package identifier appended directly, so the
  // setting must end with whatever has to stand before the identifier.
  platform::Application::OpenURL(prefix + platform::Application::PackageIdentifier());
}

void GameController::OfferDoubleCoins() {
  // RewardVideoLoaded can arrive during play or a pause, hence the state check. A match without
  // coins has nothing to double.
  if (doubleCoinsOffered || coin <= 0 || MatchState() != GameState::GameOver) return;
  AdmobManager* ads = AdmobManager::Instance.Get();
  if (!ads || !ads->HasLoadVideo()) return;
  // Set only once a loaded video is found, so an earlier attempt without one does not use up the
  // single offer.
  doubleCoinsOffered = true;
  SetActive(rewardVideoBtn, true, "rewardVideoBtn");
}

void GameController::RewardVideoBtnClick() {
  // The button gives way to the question and does not come back in this match, since
  // doubleCoinsOffered stays set.
  SetActive(rewardVideoBtn, false, "rewardVideoBtn");
  SetActive(rewardVideoPanel, true, "rewardVideoPanel");
}

void GameController::ClickYesToWatchVideo() {
  SetActive(rewardVideoPanel, false, "rewardVideoPanel");
  AdmobManager* ads = AdmobManager::Instance.Get();
  if (!ads) {
    Log::Warning("GameController: no ad manager; no video to double the coins");
    return;
  }
  // Has to be set before the video starts: BonusCoinScript uses the same ad manager with a
  // different reward mode, and a leftover value would select the wrong reward.
  ads->currentRewardVideoMode = AdmobManager::MODE_DOUBLE_COIN;
  ads->ShowRewardVideo();
}

void GameController::ClickNoToWatchVideo() { SetActive(rewardVideoPanel, false, "rewardVideoPanel"); }

// ---------------------------------------------------------------- services

void GameController::StoreMatchCoins() {
  // Replay, Quit, going to the background and leaving the application may follow one another
  // before the scene goes; each coin must reach the store once.
  int32_t owed = coin - coinsStored;
  // With 30 coins stored and the count then doubled to 60, 30 are owed; a further call at 60 owes
  // 0 and stops here.
  if (owed <= 0) return;
  DataScript* store = DataScript::Instance.Get();
  if (!store) {
    Log::Warning("GameController: no data store; the match's " + std::to_string(owed) + " coins are lost");
    return;
  }
  // Marked as stored before AddCoin runs, so a call that arrives in the meantime finds nothing
  // owed.
  coinsStored = coin;
  store->AddCoin(owed);
}

void GameController::KeepBestScore() {
  if (isTutorial) return;
  platform::PrefsScope oneSave;
  DataScript* store = DataScript::Instance.Get();
  // The comparison is strict, so leaving after the game-over panel, which has already saved this
  // score, does not write it again.
  if (store && score > store->GetHiScore()) store->SaveHiScore(score);
  KeepRecord();
}

void GameController::KeepRecord() {
  if (isTutorial || recordKept) return;
  // The first call fixes the record's figures; later ones from Leave or from quitting return above
  // without adding a second entry.
  recordKept = true;
  // The fighter that played: the spawner plays the first one for an index outside the roster.
  int32_t fighter = platform::Prefs::GetInt("indexPlayer");
  if (fighter < 0 || fighter >= FighterRoster::Size()) fighter = 0;
  // With 12 enemies defeated when the match began and 15 now, the record gets 3.
  RecordBoard::Add({score, RecordBoard::Today(), fighter, MatchStats::enemiesDefeated - enemiesBefore});
}

// The best score and the record are kept first, because either path below may end this scene. With
// an ad manager the action is set before the call, so the manager knows it when it decides about
// the ad.
void GameController::Leave(TypeActionWhenCloseFullAds action) {
  KeepBestScore();
  if (AdmobManager* ads = AdmobManager::Instance.Get()) {
    ads->currentTypeActionWhenCloseAds = action;
    ads->CheckTimeToShowFullBanner();
    return;
  }
  // Without the ad manager nothing would ever change the scene; change it here.
  Log::Warning("GameController: no ad manager; the scene changes without one");
  // Quitting loads the scene at index 0; a replay loads the active scene again by its name.
  if (action == TypeActionWhenCloseFullAds::QUIT) platform::SceneManager::LoadScene(0);
  else platform::SceneManager::LoadScene(platform::SceneManager::ActiveSceneName());
}

void GameController::ClickSound() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
}

void GameController::HideBanner() {
  if (AdmobManager* ads = AdmobManager::Instance.Get(); ads && ads->HasBanner()) ads->HideBanner();
}

void GameController::ShowBanner() {
  if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->ShowBanner();
}

}  // namespace game
