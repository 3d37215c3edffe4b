// The menu's picture of the selected fighter, following the stored selection every frame.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Script.h"
#include "platform/render/SpriteName.h"

namespace platform { class Image; }

namespace game {

class SelectedCharIcon : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<SelectedCharIcon>& c);

  std::vector<platform::SpriteName> charSprites;
  platform::Ref<platform::Image> img;

  void OnFrame() override;
};

}  // namespace game
