// The rate request counted over starts, and the bonus video with its random reward.
#include "menu/BonusCoinScript.h"

#include <string>

#include "ads/AdmobManager.h"
#include "ads/NetworkManager.h"
#include "audio/SoundManager.h"
#include "data/UiRefs.h"
#include "menu/MenuControler.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"

namespace game {

using platform::Prefs;

// Counts the menu's starts under the "rate" key and chooses from that number which rate control to
// show, then offers a video for a random number of coins. OnFirstFrame makes both decisions.
// RewardVideoBtnClick has to come before ClickYesToWatchVideo, because it sets the amount in the
// ad manager before the video is shown. RateButtonClick and NoRate overwrite the counter with
// fixed marks, which ends the counting.
void BonusCoinScript::Describe(platform::ClassInfo<BonusCoinScript>& c) {
  c.Field("demandPanel", &BonusCoinScript::demandPanel);
  c.Field("maxNumToRate", &BonusCoinScript::maxNumToRate);
  c.Field("normalRateButton", &BonusCoinScript::normalRateButton);
  c.Field("rewardVideoBtn", &BonusCoinScript::rewardVideoBtn);
  c.Field("rewardVideoPanel", &BonusCoinScript::rewardVideoPanel);
  c.Field("rewardVideoTxt", &BonusCoinScript::rewardVideoTxt);
  c.Operation("RewardVideoBtnClick", &BonusCoinScript::RewardVideoBtnClick);
  c.Operation("ClickYesToWatchVideo", &BonusCoinScript::ClickYesToWatchVideo);
  c.Operation("ClickNoToWatchVideo", &BonusCoinScript::ClickNoToWatchVideo);
  c.Operation("RateButtonClick", &BonusCoinScript::RateButtonClick);
  c.Operation("NoRate", &BonusCoinScript::NoRate);
  c.Operation("ResetData", &BonusCoinScript::ResetData);
}

void BonusCoinScript::OnFirstFrame() {
  if (!Prefs::HasKey("rate")) {
    Prefs::SetInt("rate", 0);
    Prefs::Save();
  }
  ShowRateControls();
  platform::Time::SetScale(1);
  AdmobManager* ads = AdmobManager::Instance.Get();
  if (ads && ads->HasLoadVideo() && ads->CheckTimeToShowRewardButton()) SetActive(rewardVideoBtn, true);
}

void BonusCoinScript::ShowRateControls() {
  int32_t a = Prefs::GetInt("rate");
  int32_t m = maxNumToRate;
  // With maxNumToRate at 3, the first start finds 0, stores 1 and shows nothing. The next three
  // find 1, 2 and 3 and show the plain button. The fifth finds 4, which is m + 1, and asks for the
  // demand panel; the value then stays at 4 until the player answers.
  if (a <= m) {
    Prefs::SetInt("rate", a + 1);  // reaches the disk with the store's next save
    if (a >= 1) SetActive(normalRateButton, true);
  } else if (a == m + 1) {
    // The answer may come frames later, when this script could be gone, so the lambda holds a Ref
    // and checks it instead of capturing `this`. Offline, the plain button takes the panel's
    // place.
    platform::Ref<BonusCoinScript> self(this);
    auto answer = [self](bool online) {
      if (BonusCoinScript* bonus = self.Get()) SetActive(online ? bonus->demandPanel : bonus->normalRateButton, true);
    };
    // In the menu the probe waits behind the menu's notice, so the first frame is drawn first.
    if (MenuControler* menu = MenuControler::instance.Get()) {
      menu->CheckConnectionThen(answer);
    } else {
      StartRoutine(AnswerWhenProbed(answer));
    }
  } else if (a != RATE_CHOSEN) {
    // Reached only by values above m + 1: the button stays available there unless the player has
    // already chosen to rate.
    SetActive(normalRateButton, true);
  }
}

// Answers at once on the desktop; in the browser a later frame brings the answer.
platform::Routine BonusCoinScript::AnswerWhenProbed(std::function<void(bool)> answer) {
  NetworkManager* probe = NetworkManager::Instance.Get();
  ConnectionCheck check = probe ? probe->StartCheck() : ConnectionCheck();
  bool online = false;
  while (!check.Poll(online)) co_await platform::NextFrame{};
  answer(online);
}

void BonusCoinScript::RewardVideoBtnClick() {
  int32_t coins = platform::Random::Range(20, 50);
  // The same draw goes to the ad manager and into the question, so the number the player reads is
  // the one set as the reward.
  if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->rewardValue = coins;
  SetText(rewardVideoTxt, "Do you want to watch a short video to get " + std::to_string(coins) + " coin?");
  SetActive(rewardVideoPanel, true);
  SetActive(rewardVideoBtn, false);
}

void BonusCoinScript::ClickYesToWatchVideo() {
  SetActive(rewardVideoPanel, false);
  AdmobManager* ads = AdmobManager::Instance.Get();
  if (!ads) {
    platform::Log::Warning("BonusCoinScript: no ad manager; no video to show");
    return;
  }
  // Set before the video is shown, since the match uses the same manager with its coin-doubling
  // mode.
  ads->currentRewardVideoMode = AdmobManager::MODE_ADDCOIN;
  ads->ShowRewardVideo();
}

void BonusCoinScript::ClickNoToWatchVideo() { SetActive(rewardVideoPanel, false); }

void BonusCoinScript::RateButtonClick() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
  Prefs::SetInt("rate", RATE_CHOSEN);
  // Saved before the page opens, because opening it may take the player out of the application.
  Prefs::Save();
  SetActive(demandPanel, false);
  platform::Application::OpenURL(platform::Settings::Current().GetString("ratePageUrl"));
}

void BonusCoinScript::NoRate() {
  SetActive(demandPanel, false);
  Prefs::SetInt("rate", RATE_DECLINED);
  Prefs::Save();
}

// Clears every stored preference, not only "rate"; the next OnFirstFrame then creates that key
// again at 0.
void BonusCoinScript::ResetData() {
  Prefs::DeleteAll();
  Prefs::Save();
}

}  // namespace game
