// A particle effect: bursts and a steady rate of short-lived sprites flying from the object,
// growing or shrinking and changing colour over their life, pulled by gravity. Simulated in
// scaled time by the render system, with the shared random numbers, in world space.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/render/DrawList.h"
#include "platform/render/FloatRange.h"
#include "platform/render/SortingLayerName.h"
#include "platform/render/SpriteName.h"

namespace platform {

struct CameraProjection;
class RenderSystem;

class ParticleEffect : public Component {
 public:
  static void Describe(ClassInfo<ParticleEffect>& c);

  struct Particle {
    Vec2 position, velocity;  // world units, per second
    float age = 0;
  };

  float duration = 1;           // seconds of emission per cycle
  bool loop = false;
  bool playOnCreate = true;     // starts whenever it is enabled
  int32_t burstCount = 10;      // emitted at once when a cycle starts
  float rate = 0;               // per second during a cycle
  int32_t maxParticles = 500;
  float startLifetime = 1;      // seconds each particle lives
  FloatRange startSpeed{1, 2};  // world units per second
  float direction = 90;         // degrees, counter-clockwise from the object's right
  float spread = 360;           // width of the cone of directions, degrees
  float startSize = 0.3f, endSize = 0;  // world units
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
  float gravity = 0;            // world units per second squared, downwards
  SpriteName sprite{"glow"};
  SortingLayerName sortingLayer{"Effect"};
  int32_t orderInLayer = 0;
  bool additive = false;
  bool destroyAfter = false;    // destroy the object once duration + startLifetime have passed

  void Play();   // starts a cycle with the next simulation step
  void Stop();   // no more emission; live particles run out
  void Clear();  // removes live particles
  void SetSortingLayer(const std::string& layer);
  bool IsPlaying() const { return playing_ || startPending_; }
  size_t ParticleCount() const { return particles_.size(); }
  const std::vector<Particle>& Particles() const { return particles_; }

  void Simulate(float dt);
  void AppendCommands(const CameraProjection& camera, DrawList& list) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnAttach() override;
  void OnDetach() override;
  uint64_t CreationIndex() const { return creationIndex_; }

 private:
  friend class RenderSystem;
  void Emit(int count);
  void Age(float dt);
  std::vector<Particle> particles_;
  float elapsed_ = 0, rateCarry_ = 0;
  bool playing_ = false, startPending_ = false, destroyScheduled_ = false;
  RenderSystem* system_ = nullptr;
  uint64_t creationIndex_ = 0;
};

}  // namespace platform
