// Free coins: the like and rate rewards paid once each, and the paced video.
#include "menu/FreeCoinPanel.h"

#include "ads/AdmobManager.h"
#include "audio/SoundManager.h"
#include "data/DataScript.h"
#include "data/UiRefs.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"

namespace game {

using platform::Prefs;

namespace {
const char* const RECEIVED = "Received";
// The rate reward keeps its own mark: "rate" also counts the starts for the rate request, so
// a fresh install would read as already paid.
const char* const RATE_PAID_KEY = "rateCoin";
// The local calendar day of the last gift, as yyyymmdd.
const char* const GIFT_DAY_KEY = "giftDay";
const char* const GIFT_TAKEN = "Tomorrow";

bool GiftTakenToday() { return Prefs::GetInt(GIFT_DAY_KEY) >= platform::Clock::LocalNow().DayStamp(); }

void Pay(int32_t coins) {
  if (DataScript* data = DataScript::Instance.Get()) data->AddCoin(coins);
  else platform::Log::Warning("FreeCoinPanel: no data store; the reward is not paid");
}
}  // namespace

void FreeCoinPanel::Describe(platform::ClassInfo<FreeCoinPanel>& c) {
  c.Field("watchBtn", &FreeCoinPanel::watchBtn);
  c.Field("rateCoinTxt", &FreeCoinPanel::rateCoinTxt);
  c.Field("likeCoinTxt", &FreeCoinPanel::likeCoinTxt);
  c.Field("likeReward", &FreeCoinPanel::likeReward);
  c.Field("rateReward", &FreeCoinPanel::rateReward);
  c.Field("giftBtn", &FreeCoinPanel::giftBtn);
  c.Field("giftCoinTxt", &FreeCoinPanel::giftCoinTxt);
  c.Field("giftReward", &FreeCoinPanel::giftReward);
  c.Operation("RewardBtnClick", &FreeCoinPanel::RewardBtnClick);
  c.Operation("LikeBtnClick", &FreeCoinPanel::LikeBtnClick);
  c.Operation("RateBtnClick", &FreeCoinPanel::RateBtnClick);
  c.Operation("TakeGift", &FreeCoinPanel::TakeGift);
  c.Operation("Close", &FreeCoinPanel::Close);
}

void FreeCoinPanel::OnFirstFrame() {
  for (const char* key : {RATE_PAID_KEY, "like"})
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
}

void FreeCoinPanel::OnEnable() {
  if (Prefs::GetInt(RATE_PAID_KEY) != 0) SetText(rateCoinTxt, RECEIVED);
  if (Prefs::GetInt("like") != 0) SetText(likeCoinTxt, RECEIVED);
  ShowGift();
  AdmobManager* ads = AdmobManager::Instance.Get();
  SetInteractable(watchBtn, ads && ads->CheckTimeToShowRewardButton() && ads->HasLoadVideo());
}

void FreeCoinPanel::RewardBtnClick() {
  AdmobManager* ads = AdmobManager::Instance.Get();
  if (!ads) {
    platform::Log::Warning("FreeCoinPanel: no ad manager; no video to show");
    return;
  }
  ads->currentRewardVideoMode = AdmobManager::MODE_ADDCOIN;
  ads->ShowRewardVideoResetTime();
  SetInteractable(watchBtn, false);
}

void FreeCoinPanel::LikeBtnClick() {
  AdmobManager* ads = AdmobManager::Instance.Get();
  platform::Application::OpenURL(ads ? ads->fbUrl : platform::Settings::Current().GetString("socialPageUrl"));
  if (Prefs::GetInt("like") != 0) return;
  platform::PrefsScope oneSave;  // paid and marked as paid together, or neither
  Pay(likeReward);
  Prefs::SetInt("like", 1);
  Prefs::Save();
  SetText(likeCoinTxt, RECEIVED);
}

void FreeCoinPanel::RateBtnClick() {
  std::string prefix = platform::Settings::Current().GetString("storeDetailsPrefix");
  platform::Application::OpenURL(prefix + platform::Application::PackageIdentifier());
  if (Prefs::GetInt(RATE_PAID_KEY) != 0) return;
  platform::PrefsScope oneSave;
  Pay(rateReward);
  Prefs::SetInt(RATE_PAID_KEY, 1);
  Prefs::Save();
  SetText(rateCoinTxt, RECEIVED);
}

void FreeCoinPanel::TakeGift() {
  SoundManager::PlayClick();
  // A clock set back to an earlier day gives nothing until the stored day has passed.
  if (GiftTakenToday()) return;
  platform::PrefsScope oneSave;  // paid and marked as paid together, or neither
  Pay(giftReward);
  Prefs::SetInt(GIFT_DAY_KEY, platform::Clock::LocalNow().DayStamp());
  Prefs::Save();
  ShowGift();
}

void FreeCoinPanel::ShowGift() {
  bool taken = GiftTakenToday();
  SetInteractable(giftBtn, !taken);
  SetText(giftCoinTxt, taken ? std::string(GIFT_TAKEN) : "+" + std::to_string(giftReward));
}

bool FreeCoinPanel::GiftOpenToday() { return !GiftTakenToday(); }

void FreeCoinPanel::Close() { GetObject().SetActive(false); }

}  // namespace game
