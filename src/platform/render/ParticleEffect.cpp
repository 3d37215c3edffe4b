// Particle emission, ageing and drawing.
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"

namespace platform {

// Runs one emitter as a list of particles in world space. Play only sets a flag; the next Simulate
// turns it into a running cycle with its burst, and later steps age the live particles before the
// rate adds new ones. Stop ends emission but leaves the live particles to run out, while disabling
// the component drops them at once. AppendCommands reads the particles without changing them and
// pushes one sprite command for each.
void ParticleEffect::Describe(ClassInfo<ParticleEffect>& c) {
  c.Field("duration", &ParticleEffect::duration);
  c.Field("loop", &ParticleEffect::loop);
  c.Field("playOnCreate", &ParticleEffect::playOnCreate);
  c.Field("burstCount", &ParticleEffect::burstCount);
  c.Field("rate", &ParticleEffect::rate);
  c.Field("maxParticles", &ParticleEffect::maxParticles);
  c.Field("startLifetime", &ParticleEffect::startLifetime);
  c.Field("startSpeed", &ParticleEffect::startSpeed);
  c.Field("direction", &ParticleEffect::direction);
  c.Field("spread", &ParticleEffect::spread);
  c.Field("startSize", &ParticleEffect::startSize);
  c.Field("endSize", &ParticleEffect::endSize);
  c.Field("startColor", &ParticleEffect::startColor);
  c.Field("endColor", &ParticleEffect::endColor);
  c.Field("gravity", &ParticleEffect::gravity);
  c.Field("sprite", &ParticleEffect::sprite);
  c.Field("sortingLayer", &ParticleEffect::sortingLayer);
  c.Field("orderInLayer", &ParticleEffect::orderInLayer);
  c.Field("additive", &ParticleEffect::additive);
  c.Field("destroyAfter", &ParticleEffect::destroyAfter);
  c.Operation("Play", &ParticleEffect::Play);
  c.Operation("Stop", &ParticleEffect::Stop);
  c.Operation("Clear", &ParticleEffect::Clear);
  c.Operation("SetSortingLayer", &ParticleEffect::SetSortingLayer);
}

void ParticleEffect::OnAttach() {
  system_ = GetWorld().GetSystem<RenderSystem>();
  if (system_) system_->Register(this);
}

void ParticleEffect::OnDetach() {
  if (system_) system_->Unregister(this);
}

void ParticleEffect::OnEnable() {
  if (playOnCreate) Play();
}

void ParticleEffect::OnDisable() {
  Clear();
  playing_ = startPending_ = false;
}

void ParticleEffect::Play() {
  startPending_ = true;
  // The removal is scheduled once, counted from the first Play: with duration 1 and startLifetime
  // 1 the object goes after 2 seconds, and playing again does not postpone it.
  if (destroyAfter && !destroyScheduled_) {
    destroyScheduled_ = true;
    GetWorld().Destroy(&Object(), std::max(0.0f, duration) + std::max(0.0f, startLifetime));
  }
}

void ParticleEffect::Stop() { playing_ = startPending_ = false; }
void ParticleEffect::Clear() { particles_.clear(); }

void ParticleEffect::SetSortingLayer(const std::string& layer) {
  // An unknown layer is refused here, so the effect stays on the layer it had.
  if (SpriteCatalogue::Global().SortingLayerIndex(layer) < 0) {
    Log::Warning("particle effect of " + Object().Path() + ": no sorting layer \"" + layer + "\"");
    return;
  }
  sortingLayer = layer;
}

void ParticleEffect::Simulate(float dt) {
  if (startPending_) {
    // A new cycle's burst shows in the frame it starts, unaged.
    startPending_ = false;
    playing_ = true;
    elapsed_ = rateCarry_ = 0;
    Emit(burstCount);
    return;
  }
  if (dt <= 0) return;
  // Ageing comes before emission, so particles born in this step start at age 0 instead of losing
  // a frame of life.
  Age(dt);
  if (!playing_) return;
  // The fraction of a particle left over is carried to the next step. At rate 30 and dt 1/60 each
  // step adds 0.5, so one particle appears every second step; without the carry none ever would.
  rateCarry_ += std::max(0.0f, rate) * dt;
  int n = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(n);
  Emit(n);
  elapsed_ += dt;
  // The small margin absorbs rounding: sixty steps of 1/60 may add up to just under 1, which would
  // otherwise stretch the cycle by a step.
  if (elapsed_ + 1e-6f < duration) return;
  if (loop && duration > 0) {
    // Subtracting keeps the overrun, so loops do not drift: 1.02 seconds into a 1-second cycle,
    // the next one starts at 0.02. One step starts at most one new cycle.
    elapsed_ -= duration;
    Emit(burstCount);
  } else {
    playing_ = false;
  }
}

void ParticleEffect::Age(float dt) {
  for (auto& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity already moves a particle in its first aged
    // step.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  float life = startLifetime;
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [life](const Particle& p) { return p.age + 1e-6f >= life; }),
                   particles_.end());
}

void ParticleEffect::Emit(int count) {
  const Transform& t = GetTransform();
  Vec2 origin = t.Position().xy();
  Quat rot = t.Rotation();
  // Particles beyond maxParticles are dropped, not queued for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // Half the spread lies on each side of direction: 90 with a spread of 30 gives 75 to 105
    // degrees, before the object's own rotation is applied.
    float angle = (direction + Random::Range(-spread * 0.5f, spread * 0.5f)) * DEG2RAD;
    float speed = Random::Range(startSpeed.min, startSpeed.max);
    Vec2 dir = rot.Rotate({std::cos(angle), std::sin(angle), 0}).xy();
    particles_.push_back({origin, dir * speed, 0});
  }
}

void ParticleEffect::AppendCommands(const CameraProjection& camera, DrawList& list) const {
  const SpriteDesc* d = sprite.empty() ? nullptr : SpriteCatalogue::Global().Find(sprite);
  // A lifetime of zero or less draws nothing, which also protects the division by startLifetime
  // below.
  if (!d || startLifetime <= 0) return;
  float aspect = static_cast<float>(d->width) / static_cast<float>(d->height);
  float ppu = camera.pixelsPerUnit;
  for (const Particle& p : particles_) {
    float k = Clamp01(p.age / startLifetime);
    float s = Lerp(startSize, endSize, k) * ppu;
    DrawCommand cmd;
    cmd.center = camera.ToScreen(p.position);
    cmd.size = {s * aspect, s};
    cmd.tint = Color::Lerp(startColor, endColor, k);
    cmd.blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    cmd.sprite = sprite.name;
    cmd.spriteIndex = sprite.Index();
    list.commands.push_back(std::move(cmd));
  }
}

}  // namespace platform
