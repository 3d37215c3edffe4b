// The main menu: opens and closes its panels, starts a match or the tutorial, gives the back
// key its meaning and asks the connectivity probe before the features that need the internet.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Script.h"

namespace platform {
class Text;
class Toggle;
}  // namespace platform

namespace game {

class MenuControler : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<MenuControler>& c);
  static platform::Ref<MenuControler> instance;

  platform::Ref<platform::SceneObject> settingPanel;
  platform::Ref<platform::SceneObject> dailyRewardPanel;
  platform::Ref<platform::SceneObject> networkPanel;
  platform::Ref<platform::SceneObject> btnGroup;
  platform::Ref<platform::SceneObject> selectCharPanel;
  platform::Ref<platform::SceneObject> alertPanel;
  platform::Ref<platform::SceneObject> overlayPanel;
  platform::Ref<platform::SceneObject> freeCoinPanel;
  platform::Ref<platform::SceneObject> coinShopPanel;
  platform::Ref<platform::Toggle> togleSound;
  platform::Ref<platform::Toggle> togleMusic;
  // The settings' timing row: the stored offset, and the calibration screen it opens.
  platform::Ref<platform::Text> timingOffsetText;
  platform::Ref<platform::SceneObject> calibrationPanel;
  bool canExit = true;
  std::string moreGameUrl;
  // The "checking connection" notice, drawn for a frame before the probe blocks the game.
  platform::Ref<platform::SceneObject> checkingPanel;
  // The "not enough coins" alert's lines and the label of its button to what pays now.
  platform::Ref<platform::Text> alertBody;
  platform::Ref<platform::Text> alertHint;
  platform::Ref<platform::Text> alertGoLabel;

  void TogleSound();
  void TogleMusic();
  void OpenSetting();
  void HideSetting();
  void OpenCalibration();
  void ShowTimingOffset();
  void OpenDailyReward();
  void ShowStateNetworkPopup();
  void ShowBtnGroup();
  void Play();
  void PlayTutorial();
  void GetFreeCoin();
  void MoreGame();
  void UnlockAll();
  void ShowSelectCharPanel();
  void ShowAlertPanel();
  // The alert for a fighter the player cannot pay: how many coins are missing, and a button to
  // what can pay now (the house's gift, a video, or a match).
  void ShowNotEnoughCoins(int32_t fighter);
  void GoWhereCoinsAre();
  void ShowOverlayPanel();
  void HideAlertPanel();
  void ShowFreeCoinPanel();
  void HideFreeCoinPanel();
  void ShowCoinShopPanel();
  void HideCoinShopPanel();
  void ExitGame();

  // Shows the notice, lets one frame be drawn, then asks the probe and hands on its answer.
  // A request made while another waits is dropped, so a double tap probes once.
  void CheckConnectionThen(std::function<void(bool)> then);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  platform::Routine ProbeAfterNotice(std::function<void(bool)> then);
  void UnlockEveryFighter();
  void RefreshSwitches();
  bool checking_ = false;
  bool coinsInFreePanel_ = false;  // where the alert's button leads: the free coins, or a match
};

}  // namespace game
