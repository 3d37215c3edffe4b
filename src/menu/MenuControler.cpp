// The menu's panels, scene changes, back key and the gated online features.
#include "menu/MenuControler.h"

#include <string>

#include "ads/AdmobManager.h"
#include "ads/NetworkManager.h"
#include "attack/TimingOffset.h"
#include "audio/SoundManager.h"
#include "data/DailyRewardSystem.h"
#include "data/DataScript.h"
#include "data/FighterRoster.h"
#include "data/UiRefs.h"
#include "menu/CalibrationPanel.h"
#include "menu/CharSelectionControler.h"
#include "menu/FreeCoinPanel.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Settings.h"
#include "platform/ui/Toggle.h"

namespace game {

// Switches the menu's panels on and off, mirrors the sound manager's state in two toggles and
// decides what the back key does. The daily reward, the more-games link and the unlock go through
// CheckConnectionThen, which runs one probe at a time behind checking_ and hands the answer to a
// callback in a later frame. ShowNotEnoughCoins picks a source of coins and keeps the choice in
// coinsInFreePanel_, which GoWhereCoinsAre reads afterwards. The alert, free-coin and shop panels
// share one overlay, and their Hide methods switch it off too.
platform::Ref<MenuControler> MenuControler::instance;

void MenuControler::Describe(platform::ClassInfo<MenuControler>& c) {
  c.Field("settingPanel", &MenuControler::settingPanel);
  c.Field("dailyRewardPanel", &MenuControler::dailyRewardPanel);
  c.Field("networkPanel", &MenuControler::networkPanel);
  c.Field("btnGroup", &MenuControler::btnGroup);
  c.Field("selectCharPanel", &MenuControler::selectCharPanel);
  c.Field("alertPanel", &MenuControler::alertPanel);
  c.Field("overlayPanel", &MenuControler::overlayPanel);
  c.Field("freeCoinPanel", &MenuControler::freeCoinPanel);
  c.Field("coinShopPanel", &MenuControler::coinShopPanel);
  c.Field("togleSound", &MenuControler::togleSound);
  c.Field("togleMusic", &MenuControler::togleMusic);
  c.Field("timingOffsetText", &MenuControler::timingOffsetText);
  c.Field("calibrationPanel", &MenuControler::calibrationPanel);
  c.Field("canExit", &MenuControler::canExit);
  c.Field("moreGameUrl", &MenuControler::moreGameUrl);
  c.Field("checkingPanel", &MenuControler::checkingPanel);
  c.Field("alertBody", &MenuControler::alertBody);
  c.Field("alertHint", &MenuControler::alertHint);
  c.Field("alertGoLabel", &MenuControler::alertGoLabel);
  c.Operation("TogleSound", &MenuControler::TogleSound);
  c.Operation("TogleMusic", &MenuControler::TogleMusic);
  c.Operation("OpenSetting", &MenuControler::OpenSetting);
  c.Operation("HideSetting", &MenuControler::HideSetting);
  c.Operation("OpenCalibration", &MenuControler::OpenCalibration);
  c.Operation("OpenDailyReward", &MenuControler::OpenDailyReward);
  c.Operation("ShowStateNetworkPopup", &MenuControler::ShowStateNetworkPopup);
  c.Operation("ShowBtnGroup", &MenuControler::ShowBtnGroup);
  c.Operation("Play", &MenuControler::Play);
  c.Operation("PlayTutorial", &MenuControler::PlayTutorial);
  c.Operation("GetFreeCoin", &MenuControler::GetFreeCoin);
  c.Operation("MoreGame", &MenuControler::MoreGame);
  c.Operation("UnlockAll", &MenuControler::UnlockAll);
  c.Operation("ShowSelectCharPanel", &MenuControler::ShowSelectCharPanel);
  c.Operation("ShowAlertPanel", &MenuControler::ShowAlertPanel);
  c.Operation("GoWhereCoinsAre", &MenuControler::GoWhereCoinsAre);
  c.Operation("ShowOverlayPanel", &MenuControler::ShowOverlayPanel);
  c.Operation("HideAlertPanel", &MenuControler::HideAlertPanel);
  c.Operation("ShowFreeCoinPanel", &MenuControler::ShowFreeCoinPanel);
  c.Operation("HideFreeCoinPanel", &MenuControler::HideFreeCoinPanel);
  c.Operation("ShowCoinShopPanel", &MenuControler::ShowCoinShopPanel);
  c.Operation("HideCoinShopPanel", &MenuControler::HideCoinShopPanel);
  c.Operation("ExitGame", &MenuControler::ExitGame);
}

void MenuControler::OnCreate() {
  instance = this;
  // An empty link in the scene takes the shipped setting.
  if (moreGameUrl.empty()) moreGameUrl = platform::Settings::Current().GetString("moreGamesUrl");
}

void MenuControler::OnFirstFrame() {
  RefreshSwitches();
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlayMusic();
}

void MenuControler::RefreshSwitches() {
  SoundManager* sound = SoundManager::Instance.Get();
  auto show = [](platform::Toggle* t, bool on) {
    // Writes only on a difference, since this runs every frame, and without notifying, so that
    // showing the state is not taken for a player's tap that would flip it again.
    if (t && t->isOn != on) t->SetIsOnWithoutNotify(on);
  };
  // With no sound manager both switches show off.
  show(togleSound.Get(), sound && sound->IsSoundEnable());
  show(togleMusic.Get(), sound && sound->IsMusicEnable());
}

void MenuControler::OnFrame() {
  // Another control (the sound button) may change a switch while the panel is up.
  RefreshSwitches();
  if (platform::Input::KeyDown(platform::Key::Back)) {
    // Back goes to the calibration screen first while it is up. Otherwise canExit decides between
    // quitting and closing the roster, so canExit has to be false while the roster should catch
    // the key.
    CalibrationPanel* calibration = calibrationPanel ? calibrationPanel->GetComponent<CalibrationPanel>() : nullptr;
    if (calibration && calibration->IsActiveAndEnabled()) calibration->Back();
    else if (canExit) platform::Application::Quit();
    else SetActive(selectCharPanel, false);
  }
  if (platform::Input::DevKeyDown(platform::Key::R)) {
    platform::Prefs::DeleteAll();
    platform::Prefs::Save();
    platform::Log::Info("MenuControler: every stored key erased");
  }
}

// A stopped routine never reaches its own cleanup, so the flag and the notice are reset here. If
// checking_ stayed true, CheckConnectionThen would drop every request after the menu came back.
void MenuControler::OnDisable() {
  checking_ = false;  // deactivating stopped the waiting probe
  SetActive(checkingPanel, false);
}

void MenuControler::TogleSound() {
  SoundManager::PlayClick();
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->TogleSound();
  RefreshSwitches();
}

void MenuControler::TogleMusic() {
  SoundManager::PlayClick();
  SoundManager* sound = SoundManager::Instance.Get();
  if (!sound) return;
  sound->TogleMusic();
  RefreshSwitches();
  // The menu is where music plays: it follows the switch at once.
  if (sound->IsMusicEnable()) sound->PlayMusic();
  else sound->StopMusic();
}

void MenuControler::OpenSetting() {
  SoundManager::PlayClick();
  // The switches show the sound manager's state, which the menu's sound button also changes.
  RefreshSwitches();
  ShowTimingOffset();
  SetActive(settingPanel, true);
}

void MenuControler::OpenCalibration() {
  SoundManager::PlayClick();
  SetActive(calibrationPanel, true);
}

void MenuControler::ShowTimingOffset() {
  int32_t ms = TimingOffset::Milliseconds();
  // The minus sign comes from to_string and only the plus is added by hand: 35 reads "+35 MS", -20
  // reads "-20 MS" and 0 reads "0 MS".
  SetText(timingOffsetText, (ms > 0 ? "+" : "") + std::to_string(ms) + " MS");
}

void MenuControler::HideSetting() {
  SoundManager::PlayClick();
  SetActive(settingPanel, false);
}

void MenuControler::OpenDailyReward() {
  SoundManager::PlayClick();
  // The callback runs from the routine in a later frame, so anything that depends on the answer
  // belongs inside it; code placed after this call would run before the answer is known.
  CheckConnectionThen([this](bool online) {
    if (!online) {
      ShowStateNetworkPopup();
      return;
    }
    // The buttons stay hidden behind the reward panel until ShowBtnGroup is called.
    SetActive(btnGroup, false);
    if (DailyRewardSystem* daily = DailyRewardSystem::instance.Get()) daily->SetRewardButtonDue(false);
    SetActive(dailyRewardPanel, true);
  });
}

void MenuControler::ShowStateNetworkPopup() { SetActive(networkPanel, true); }

void MenuControler::ShowBtnGroup() { SetActive(btnGroup, true); }

void MenuControler::Play() { platform::SceneManager::LoadScene(1); }

void MenuControler::PlayTutorial() { platform::SceneManager::LoadScene(2); }

void MenuControler::GetFreeCoin() {
  if (DataScript* data = DataScript::Instance.Get()) data->AddCoin(200);
}

void MenuControler::MoreGame() {
  SoundManager::PlayClick();
  CheckConnectionThen([this](bool online) {
    if (online) platform::Application::OpenURL(moreGameUrl);
    else ShowStateNetworkPopup();
  });
}

void MenuControler::UnlockAll() {
  SoundManager::PlayClick();
  CheckConnectionThen([this](bool online) {
    if (online) UnlockEveryFighter();
    else ShowStateNetworkPopup();
  });
}

void MenuControler::UnlockEveryFighter() {
  // A live roster does the unlocking itself.
  if (CharSelectionControler* roster = CharSelectionControler::instance.Get()) {
    roster->UnlockAllChar();
    return;
  }
  // The roster sets itself up when its panel first opens; until then the same keys are written
  // here, so the outcome does not depend on whether the roster was ever opened.
  for (int32_t i = 0; i <= 20; ++i) platform::Prefs::SetInt(std::to_string(i), 1);
  // Selects the last fighter unlocked above; SelectedCharIcon reads this same key every frame.
  platform::Prefs::SetInt("indexPlayer", 20);
  platform::Prefs::Save();
}

void MenuControler::ShowSelectCharPanel() { SetActive(selectCharPanel, true); }

void MenuControler::ShowAlertPanel() { SetActive(alertPanel, true); }

void MenuControler::ShowNotEnoughCoins(int32_t fighter) {
  DataScript* data = DataScript::Instance.Get();
  int32_t price = CharSelectionControler::GetCharPrice(fighter);
  // A price of 500 with 350 coins held leaves 150 missing. Without a data store the whole price
  // counts as missing, and the text below shows 0 instead of a negative number.
  int32_t missing = price - (data ? data->GetCoin() : 0);
  SetText(alertBody, FighterRoster::Name(fighter) + " costs " + std::to_string(price) + ": " +
                         std::to_string(missing > 0 ? missing : 0) + " coins missing");
  // Only what can pay at this moment: the daily reward may be claimed already, or be out of
  // reach offline.
  FreeCoinPanel* freeCoins = freeCoinPanel ? freeCoinPanel->GetComponent<FreeCoinPanel>() : nullptr;
  AdmobManager* ads = AdmobManager::Instance.Get();
  // Assumed true for the first two branches and cleared only in the last, so a new branch that
  // leads to a match must clear it as well.
  coinsInFreePanel_ = true;
  // The gift is offered ahead of the video. It needs the panel's component too, because the amount
  // in the hint is read from it.
  if (freeCoins && FreeCoinPanel::GiftOpenToday()) {
    SetText(alertHint, "The gift of the house is waiting: +" + std::to_string(freeCoins->giftReward));
  } else if (ads && ads->HasLoadVideo() && ads->CheckTimeToShowRewardButton()) {
    SetText(alertHint, "A short video pays free coins");
  } else {
    coinsInFreePanel_ = false;
    SetText(alertHint, "Every enemy defeated in a match pays coins");
  }
  // The label and GoWhereCoinsAre use the same flag, so the button leads where its text says.
  SetText(alertGoLabel, coinsInFreePanel_ ? "FREE COINS" : "PLAY");
  ShowAlertPanel();
  ShowOverlayPanel();
}

void MenuControler::GoWhereCoinsAre() {
  SoundManager::PlayClick();
  // Has to come before ShowFreeCoinPanel: hiding the alert also switches off the shared overlay,
  // and in the reverse order the free-coin panel would be left without it.
  HideAlertPanel();
  // Uses the choice made when the alert was filled in; the gift and the video are not checked
  // again at the tap.
  if (!coinsInFreePanel_) {
    Play();
    return;
  }
  ShowFreeCoinPanel();  // over the roster, which is there again once the coins are taken
}

void MenuControler::ShowOverlayPanel() { SetActive(overlayPanel, true); }

// No count is kept of who needs the overlay, so closing one of its panels takes it down even if
// another is still open.
void MenuControler::HideAlertPanel() {
  SetActive(alertPanel, false);
  SetActive(overlayPanel, false);
}

void MenuControler::ShowFreeCoinPanel() {
  SetActive(freeCoinPanel, true);
  SetActive(overlayPanel, true);
}

void MenuControler::HideFreeCoinPanel() {
  SetActive(freeCoinPanel, false);
  SetActive(overlayPanel, false);
}

void MenuControler::ShowCoinShopPanel() {
  SetActive(coinShopPanel, true);
  SetActive(overlayPanel, true);
}

void MenuControler::HideCoinShopPanel() {
  SetActive(coinShopPanel, false);
  SetActive(overlayPanel, false);
}

void MenuControler::ExitGame() { platform::Application::Quit(); }

void MenuControler::CheckConnectionThen(std::function<void(bool)> then) {
  // The dropped request's callback is never called, so callers must not wait for it.
  if (checking_) return;
  // Set before the routine starts, so a second tap in the same frame is already turned away.
  checking_ = true;
  SetActive(checkingPanel, true);
  StartRoutine(ProbeAfterNotice(std::move(then)));
}

// Takes the callback by value so that the coroutine owns it across its waits; a reference could
// outlive the caller's object.
platform::Routine MenuControler::ProbeAfterNotice(std::function<void(bool)> then) {
  co_await platform::NextFrame{};  // the notice is drawn at the end of the frame that asked
  NetworkManager* probe = NetworkManager::Instance.Get();
  ConnectionCheck check = probe ? probe->StartCheck() : ConnectionCheck();
  bool online = false;
  // The desktop answers at once; the browser's answer comes in a later frame, the page drawn.
  while (!check.Poll(online)) co_await platform::NextFrame{};
  // The flag and the notice are cleared before the callback, which may then start another check or
  // open a popup without the notice still showing.
  checking_ = false;
  SetActive(checkingPanel, false);
  then(online);
}

}  // namespace game
