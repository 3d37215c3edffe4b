// Registration of the render module's component classes.
#pragma once

namespace platform {

// SpriteRenderer, Camera, ParticleEffect. Idempotent.
void RegisterRenderClasses();

}  // namespace platform
