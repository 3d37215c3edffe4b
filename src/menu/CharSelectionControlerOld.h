// The earlier single-portrait roster: one large portrait browsed with Next and Back, every
// fighter for one coin, and the selection kept under its own key, written only by Play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Script.h"
#include "platform/render/SpriteName.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace game {

class CharSelectionControlerOld : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<CharSelectionControlerOld>& c);
  static platform::Ref<CharSelectionControlerOld> instance;

  static constexpr int32_t PRICE = 1;

  std::vector<platform::SpriteName> icons;
  platform::Ref<platform::Image> sprite;
  int32_t currentIndex = 0;
  platform::Ref<platform::Button> unlockBtn;

  void Next();
  void Back();
  void UnlockBtnClick();
  void Play();
  bool HasUnlock(int32_t index);
  void UnlockAllChar();
  static std::string DisplayName(int32_t index);

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  int32_t RosterSize() const { return static_cast<int32_t>(icons.size()); }
  void ShowPortrait();
  void RefreshUnlockButton();
};

}  // namespace game
