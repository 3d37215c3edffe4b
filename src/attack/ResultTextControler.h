// The shared entry point through which every exchange shows its result word.
#pragma once

#include <cstdint>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class ResultTextControler : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<ResultTextControler>& c);
  static platform::Ref<ResultTextControler> instance;

  platform::Ref<platform::SceneObject> resultText;

  void ShowInfoText(int32_t type);

  void OnCreate() override;
};

}  // namespace game
