// The arena object that shows a result's word picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/MyGameObject.h"
#include "platform/core/Ref.h"

namespace platform { class SpriteRenderer; }

namespace game {

class ResultText : public MyGameObject {
 public:
  static void Describe(platform::ClassInfo<ResultText>& c);

  std::vector<std::string> textSprite;
  platform::Ref<platform::SpriteRenderer> sprite;

  void SetText(int32_t code);

  // Replaces the base's step, so no start picture is recorded for this object.
  void OnFirstFrame() override;
};

}  // namespace game
