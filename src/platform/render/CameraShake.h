// Shakes its object (a camera) about the spot it rests on, fading over the shake's time; steps
// in scaled time, so a paused game holds the shake where it is.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/Script.h"

namespace platform {

class CameraShake : public Script {
 public:
  static void Describe(ClassInfo<CameraShake>& c);

  // World units at the start and seconds to fade out. A stronger shake replaces a weaker one in
  // progress; a weaker one arriving meanwhile is absorbed.
  void Shake(float amplitude, float duration);
  // Where the camera sits between shakes; the offset is added on top of it.
  Vec3 Rest() const { return rest_; }

  // The camera itself or one of its sisters may have the component already; this finds or adds it.
  static CameraShake& On(SceneObject& camera);

  void OnFrame() override;
  void OnDisable() override;

 private:
  void Settle();

  Vec3 rest_;
  float amplitude_ = 0, duration_ = 0, left_ = 0, phase_ = 0;
};

}  // namespace platform
