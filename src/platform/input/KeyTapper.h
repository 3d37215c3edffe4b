// Keyboard and gamepad play: turns keys into taps at set points of the screen, so every screen
// that is played by tapping can also be played with keys. Written in scene files as
// {"type": "KeyTapper", "taps": [{"keys": ["Enter", "Up", "GamepadA"], "at": [0.5, 0.4]}]}.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"

namespace platform {

struct KeyTap {
  std::vector<Key> keys;
  Vec2 at{0.5f, 0.5f};  // fractions of the screen from the bottom-left
};

template <>
struct FieldTraits<KeyTap> {
  static std::string Name() { return "key tap"; }
  static void Read(KeyTap& out, const nlohmann::json& j, LoadContext& ctx);
};

class KeyTapper : public Component {
 public:
  static void Describe(ClassInfo<KeyTapper>& c) { c.Field("taps", &KeyTapper::taps); }
  std::vector<KeyTap> taps;
  void OnEnable() override;
  void OnDisable() override;
  void OnDetach() override { OnDisable(); }
};

}  // namespace platform
