// The render module's component classes, by the names scene files use.
#include "platform/render/Register.h"

#include "platform/core/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/PortraitPlace.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void RegisterRenderClasses() {
  Registry& r = Registry::Global();
  r.Register<SpriteRenderer>("SpriteRenderer");
  r.Register<Camera>("Camera");
  r.Register<CameraShake>("CameraShake");
  r.Register<ParticleEffect>("ParticleEffect");
  r.Register<PortraitPlace>("PortraitPlace");
}

}  // namespace platform
