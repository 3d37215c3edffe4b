// The paged help panel of the tutorial, with its own way back to the menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform {
class Text;
}

namespace game {

class TutorialPanel : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<TutorialPanel>& c);

  platform::Ref<platform::SceneObject> background;
  platform::Ref<platform::Text> title;
  platform::Ref<platform::Text> content;
  std::vector<std::string> bgs;
  std::vector<std::string> titles;
  std::vector<std::string> contents;
  int32_t currentId = -1;

  void Next();
  void Back();

  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace game
