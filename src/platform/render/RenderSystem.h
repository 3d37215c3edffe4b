// Draws the world: keeps the cameras, sprite renderers and particle effects, simulates particles,
// reports renderers leaving the view, and builds each frame's draw list (world sprites by sorting
// layer, order and creation, then the producers' layers such as the UI) for the backend.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/core/System.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListProducer.h"
#include "platform/render/Rect.h"
#include "platform/render/SortingLayerName.h"
#include "platform/render/WorldQuad.h"

namespace platform {

class Camera;
class ParticleEffect;
class SpriteRenderer;
class World;

class RenderSystem : public System {
 public:
  explicit RenderSystem(World& world) : world_(world) {}

  // The list is built and presented in the draw phase only while a backend is attached, or once
  // after RequestDraw (a screenshot of a headless run).
  void SetBackend(RenderBackend* backend) { backend_ = backend; }
  RenderBackend* Backend() const { return backend_; }
  void RequestDraw() { drawRequested_ = true; }
  // Builds this frame's list now (tests, benchmarks); also what the draw phase presents.
  const DrawList& BuildDrawList();
  const DrawList& LastDrawList() const { return list_; }
  void AddProducer(DrawListProducer* producer);
  void RemoveProducer(DrawListProducer* producer);

  Camera* MainCamera() const;  // the first active, enabled camera, or nullptr
  const std::vector<SpriteRenderer*>& Renderers();

  void Animate(World& world, float dt) override;  // particles
  void CheckVisibility(World& world) override;       // leaving the view
  void Draw(World& world) override;

  // Components join and leave in OnAttach / OnDetach.
  void Register(SpriteRenderer* r);
  void Unregister(SpriteRenderer* r);
  void Register(Camera* c);
  void Unregister(Camera* c);
  void Register(ParticleEffect* p);
  void Unregister(ParticleEffect* p);

 private:
  struct Entry {
    int layer;
    int32_t order;
    uint64_t creation;
    SpriteRenderer* renderer;
    ParticleEffect* effect;
    WorldQuad quad;  // of the renderer, worked out once per frame
  };
  void AppendWorld(const Camera& camera, DrawList& list);
  void CollectEntries(const Camera& camera, std::vector<Entry>& out);
  int LayerIndex(const std::string& layer);
  int LayerOf(const SortingLayerName& layer);
  static bool InAnyView(const SpriteRenderer& r, const std::vector<Rect>& views);
  bool Left(SpriteRenderer& r) const;
  static void TellLeft(SpriteRenderer& r, std::vector<const SceneObject*>& told);

  World& world_;
  RenderBackend* backend_ = nullptr;
  bool drawRequested_ = false;
  DrawList list_;
  std::vector<Entry> entries_;  // reused between frames
  std::vector<DrawListProducer*> producers_;
  void SweepRenderers();
  std::vector<SpriteRenderer*> renderers_;  // creation order; null once gone, until swept
  bool rendererGone_ = false;
  std::vector<Camera*> cameras_;
  std::vector<Rect> views_;  // of the enabled cameras, for one visibility pass
  std::vector<ParticleEffect*> effects_;
  uint64_t nextCreation_ = 1;
  std::set<std::string> warnedLayers_;
};

}  // namespace platform
