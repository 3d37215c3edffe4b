// One arrow of the defend row: its direction and its picture.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform { class SpriteRenderer; }

namespace game {

class ArrowScript : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<ArrowScript>& c);

  // 0 left, 1 right, 2 tapped right, 3 tapped wrong, 4 left inverted, 5 right inverted.
  std::vector<std::string> sprites;
  platform::Ref<platform::SpriteRenderer> currentSprite;
  std::string currentDirection;
  float percentInvert = 0.15f;
  bool isInTutorial = false;

  void SetSPrite(const std::string& direction);
  void SetSpriteWhenPress(bool isCorrect);

  void OnCreate() override;
};

}  // namespace game
