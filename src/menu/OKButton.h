// Closes the popup that holds it.
#pragma once

#include "platform/core/Script.h"

namespace game {

class OKButton : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<OKButton>& c);
  void Click();
};

}  // namespace game
