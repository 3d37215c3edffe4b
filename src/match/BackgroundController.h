// Picks one of the arena backgrounds and gives the score text the colour that goes with it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform {
class SpriteRenderer;
class Text;
}  // namespace platform

namespace game {

class BackgroundController : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<BackgroundController>& c);

  std::vector<std::string> backgrounds;
  // colors[i] goes with backgrounds[i].
  std::vector<platform::Color> colors;

 private:
  platform::Ref<platform::SpriteRenderer> sprite;

 public:
  platform::Ref<platform::Text> scoreTxt;

  void OnFirstFrame() override;
};

}  // namespace game
