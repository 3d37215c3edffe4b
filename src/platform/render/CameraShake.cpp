// Camera shake: a fading wobble made of two sines per axis, so the same frames give the same
// offsets and the game's shared random numbers stay untouched.
#include "platform/render/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

void CameraShake::Describe(ClassInfo<CameraShake>&) {}

CameraShake& CameraShake::On(SceneObject& camera) {
  if (auto* shake = camera.GetComponent<CameraShake>()) return *shake;
  return *camera.AddComponent<CameraShake>();
}

void CameraShake::Shake(float amplitude, float duration) {
  if (!(amplitude > 0) || !(duration > 0)) return;
  float current = left_ > 0 ? amplitude_ * (left_ / duration_) : 0;
  if (amplitude <= current) return;
  if (left_ <= 0) rest_ = GetTransform().Position();
  amplitude_ = amplitude;
  duration_ = duration;
  left_ = duration;
}

void CameraShake::OnFrame() {
  if (left_ <= 0) return;
  float dt = Time::Delta();
  if (!(dt > 0)) return;  // paused: the camera holds its offset
  left_ -= dt;
  if (left_ <= 0) {
    Settle();
    return;
  }
  phase_ += dt;
  float strength = amplitude_ * (left_ / duration_);
  float x = std::sin(phase_ * 83.0f) * 0.7f + std::sin(phase_ * 131.0f) * 0.3f;
  float y = std::cos(phase_ * 71.0f) * 0.7f + std::sin(phase_ * 113.0f) * 0.3f;
  GetTransform().SetPosition(rest_ + Vec3{x * strength, y * strength, 0});
}

void CameraShake::OnDisable() {
  if (left_ > 0) Settle();
}

void CameraShake::Settle() {
  left_ = 0;
  GetTransform().SetPosition(rest_);
}

}  // namespace platform
