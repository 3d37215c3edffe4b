// The base of every visible game object that can be hidden, shown, removed or asked its facing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace game {

class MyGameObject : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<MyGameObject>& c);

  void Hide();
  void Show();
  void Remove();
  platform::Vec2 GetVectorDirection();
  // 1 facing right, -1 facing left; the beam answers with its parent's facing instead.
  virtual int32_t GetIntDirection();

  void OnFirstFrame() override;
  void OnLeaveView() override;

 private:
  std::string startSprite;
};

}  // namespace game
