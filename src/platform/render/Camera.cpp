// World and screen mapping of the orthographic camera.
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenSize.h"

namespace platform {

// Turns the camera's size settings and the current screen size into a visible world rectangle and
// a pixel scale. HalfHeight picks between portrait framing and the ordinary rule, and the drawing
// view, the scale and both mappings build on it together with Eye. PlayViewRect bypasses both, so
// portrait framing does not affect it. Results are computed afresh on each call, so a resized
// screen takes effect at once.
void Camera::Describe(ClassInfo<Camera>& c) {
  c.Field("orthographicSize", &Camera::orthographicSize);
  c.Field("minAspect", &Camera::minAspect);
  c.Field("portraitWidth", &Camera::portraitWidth);
  c.Field("portraitOffset", &Camera::portraitOffset);
  c.Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main() {
  World* w = World::CurrentOrNull();
  RenderSystem* rs = w ? w->GetSystem<RenderSystem>() : nullptr;
  return rs ? rs->MainCamera() : nullptr;
}

void Camera::OnAttach() {
  // Kept so that OnDetach unregisters from the same system.
  system_ = GetWorld().GetSystem<RenderSystem>();
  if (system_) system_->Register(this);
}

void Camera::OnDetach() {
  if (system_) system_->Unregister(this);
}

// A portraitWidth of 9 at aspect 0.5 gives a half height of 9: 18 units high and 9 across.
float Camera::HalfHeight() const { return PortraitFraming() ? portraitWidth / (2 * Aspect()) : UnframedHalfHeight(); }

// A zero or negative size would divide by zero; a tiny positive one keeps the maths finite.
float Camera::UnframedHalfHeight() const {
  float aspect = Aspect();
  float h = orthographicSize > 1e-3f ? orthographicSize : 1e-3f;
  // Size 5 with minAspect 16/9 on a 4:3 screen grows to about 6.67, which keeps the width at about
  // 17.8 units.
  if (minAspect > 0 && std::isfinite(minAspect) && aspect > 0 && aspect < minAspect) h *= minAspect / aspect;
  return h;
}

bool Camera::PortraitFraming() const {
  return portraitWidth > 1e-3f && std::isfinite(portraitWidth) && Aspect() < 1;
}

Vec2 Camera::Eye() const {
  Vec2 eye = GetTransform().Position().xy();
  return PortraitFraming() ? eye + portraitOffset : eye;
}

float Camera::Aspect() const {
  ScreenSize s = ScreenSize::Of(GetWorld());
  // The fallback of 1 also keeps portrait framing off when the height is 0.
  return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1;
}

float Camera::PixelsPerUnit() const {
  return static_cast<float>(ScreenSize::Of(GetWorld()).height) / (2 * HalfHeight());
}

CameraProjection Camera::Projection() const {
  ScreenSize s = ScreenSize::Of(GetWorld());
  return {Eye(), {s.width * 0.5f, s.height * 0.5f},
          static_cast<float>(s.height) / (2 * HalfHeight())};
}

Vec3 Camera::ScreenToWorld(Vec2 pixels) const {
  ScreenSize s = ScreenSize::Of(GetWorld());
  Vec2 eye = Eye();
  float ppu = PixelsPerUnit();
  // Inverse of ToScreen: at 72 pixels per unit, a point 72 pixels right of the screen's centre
  // lies one unit right of the eye.
  return {(pixels.x - s.width * 0.5f) / ppu + eye.x, (pixels.y - s.height * 0.5f) / ppu + eye.y, 0};
}

Rect Camera::PlayViewRect() const {
  float h = UnframedHalfHeight();
  return Rect::FromCenter(GetTransform().Position().xy(), {2 * h * Aspect(), 2 * h});
}

Rect Camera::ViewRect() const {
  float h = HalfHeight();
  return Rect::FromCenter(Eye(), {2 * h * Aspect(), 2 * h});
}

}  // namespace platform
