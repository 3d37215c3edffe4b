// The roster: a grid of fighter buttons with prices; locked fighters are bought with coins, an
// unlocked one is selected for the match ("indexPlayer").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Script.h"
#include "platform/render/SpriteName.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class CharButton;

class CharSelectionControler : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<CharSelectionControler>& c);
  static platform::Ref<CharSelectionControler> instance;

  std::vector<platform::SpriteName> icons;
  platform::Ref<platform::Image> sprite;
  int32_t currentIndex = -1;
  std::vector<platform::Ref<CharButton>> charButtons;
  platform::Ref<CharButton> currentSelectedButton;
  platform::Ref<platform::SceneObject> alertPanel;
  bool isUnlockAll = false;
  // The browsed fighter's name, special, and price with the coins missing.
  platform::Ref<platform::Text> nameText;
  platform::Ref<platform::Text> specialText;
  platform::Ref<platform::Text> costText;

  bool HasUnlock(int32_t index);
  static int32_t GetCharPrice(int32_t indexOfChar);
  bool CanUnlock(int32_t indexOfChar);
  void UnlockChar(int32_t index);
  void SelectChar(int32_t indexOfChar);
  void SelectButtonClick(int32_t i);
  void Next();
  void Back();
  void UnlockAllChar();
  void ShowAlertPanel();
  // Offers the browsed fighter for a rewarded video in the try mode; the ad manager pays nothing
  // for that mode, so watching changes neither coins, unlocks nor the selection.
  void TryChar();

  int32_t RosterSize() const { return static_cast<int32_t>(icons.size()); }
  // Unlock keys that the first start writes: fighters 0 to 2 free, 3 to 15 locked.
  static void WriteFirstUnlockKeys();

  void OnFirstFrame() override;
  // While the roster is open the back key closes it instead of leaving the game.
  void OnEnable() override;
  void OnDisable() override;
  // Coins taken elsewhere while the roster is open change what is missing.
  void OnFrame() override;

  // "Ready to fight", "300 coins: tap the card to buy" or "300 coins: 180 missing".
  std::string CostLine(int32_t index);

 private:
  void ShowPortrait();
  CharButton* ButtonAt(int32_t index) const;
};

}  // namespace game
