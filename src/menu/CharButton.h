// One fighter of the roster's grid: portrait, name and special, price and lock while locked,
// and a background whose opacity shows the selection. A tap selects, buys, or shows the alert
// with the coins missing.
#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class CharButton : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<CharButton>& c);

  int32_t indexOfChar = 0;
  platform::Ref<platform::Image> backgroundImg;
  platform::Ref<platform::Image> charIcon;
  platform::Ref<platform::Text> priceInfo;
  platform::Ref<platform::SceneObject> lockBtn;
  platform::Ref<platform::Text> nameInfo;
  platform::Ref<platform::Text> specialInfo;

  void SwitchOn();
  void SWitchOff();
  void Click();

  void OnFirstFrame() override;

 private:
  void SetBackgroundAlpha(float alpha);
};

}  // namespace game
