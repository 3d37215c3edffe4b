// Shows one catalogue sprite at its object's transform, tinted, on a sorting layer. Mirrored
// when the object faces left. Reports leaving the camera's view to its object's components.
#pragma once

#include <cstdint>
#include <string>

#include "platform/anim/Animatable.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rect.h"
#include "platform/render/SortingLayerName.h"
#include "platform/render/SpriteName.h"
#include "platform/render/WorldQuad.h"

namespace platform {

class Camera;
class RenderSystem;
struct CameraProjection;
struct SpriteDesc;

class SpriteRenderer : public Component, public Animatable {
 public:
  static void Describe(ClassInfo<SpriteRenderer>& c);

  SpriteName sprite;  // empty: draws nothing
  Color color;
  SortingLayerName sortingLayer;
  int32_t orderInLayer = 0;
  bool flipX = false;
  // Adds the tinted sprite to what is under it: a flash of light instead of a picture.
  bool additive = false;
  Vec2 size;  // world units before the object's scale; (0, 0) takes the sprite's pixels / pixelsPerUnit

  // Unknown names (with a catalogue loaded) are logged and draw nothing.
  void SetSprite(const std::string& name);
  const std::string& Sprite() const { return sprite.name; }
  void SetColor(Color c) { color = c; }
  void SetSortingLayer(const std::string& layer);
  void SetOrderInLayer(int32_t order) { orderInLayer = order; }
  void SetFlipX(bool flip) { flipX = flip; }

  const SpriteDesc* Desc() const;  // nullptr for no sprite or an unknown one
  Vec2 WorldSize() const;          // before scale
  WorldQuad Quad() const;
  WorldQuad Quad(const SpriteDesc* desc) const;  // with the sprite already looked up
  Rect Bounds() const;             // world-space, after rotation, scale and mirroring
  // Fills geometry, tint and sprite of a command; false when there is nothing to draw.
  bool MakeCommand(const Camera& camera, DrawCommand& out) const;
  void MakeCommand(const CameraProjection& camera, const WorldQuad& quad, DrawCommand& out) const;

  void SetAnimColor(Color c) override { color = c; }
  Color GetAnimColor() const override { return color; }
  void SetAnimSprite(const std::string& name) override { SetSprite(name); }

  void OnAttach() override;
  void OnDetach() override;

  uint64_t CreationIndex() const { return creationIndex_; }

 private:
  friend class RenderSystem;
  RenderSystem* system_ = nullptr;
  uint64_t creationIndex_ = 0;
  int64_t slot_ = -1;  // in the render system's list
  bool inView_ = false;
  // The last quad and what it was made from: most sprites stand still, or move without their
  // size, pivot or mirroring changing, so the rotation sums are done again only when one does.
  struct QuadKey {
    uint64_t stamp = UINT64_MAX;  // the transform's world stamp; no transform stamp is this
    Vec2 localCenter, size;
    bool flipX = false;
    // Bit for bit, so a -0 for a 0 is a change too and the kept quad is exactly the one the
    // sums would give.
    bool Same(const QuadKey& o) const;
  };
  mutable QuadKey quadKey_;
  mutable WorldQuad quad_;
  mutable Rect bounds_;  // of quad_
};

}  // namespace platform
