// A world object's place on a portrait screen: the position and scale given here (local to the
// parent; a part left out keeps the scene's) while the screen is taller than wide, the scene's
// own otherwise. A bar can move down to where the thumb rests, the art can stretch to fill a
// portrait screen above and below. Switches whenever the screen turns.
#pragma once

#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"

namespace platform {

class PortraitPlace : public Component {
 public:
  static void Describe(ClassInfo<PortraitPlace>& c);
  static constexpr float UNSET = std::numeric_limits<float>::quiet_NaN();

  Vec3 position{UNSET, UNSET, UNSET};
  Vec3 scale{UNSET, UNSET, UNSET};

  void OnCreate() override { Apply(); }
  void OnFrame() override { Apply(); }

 private:
  void Apply();
  bool placed_ = false;    // the scene's own values are stored
  bool portrait_ = false;  // as last applied
  Vec3 scenePosition_, sceneScale_;
};

}  // namespace platform
