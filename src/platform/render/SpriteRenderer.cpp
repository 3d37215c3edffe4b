// Sprite geometry: size from the catalogue or the field, pivot, mirroring, world bounds.
#include "platform/render/SpriteRenderer.h"

#include <utility>

#include "platform/core/FloatBits.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteCatalogue.h"

namespace platform {

// Places a catalogue sprite in the world and fills draw commands from it. The sprite's name is
// resolved to a description, whose pivot and size are combined with the object's transform into a
// quad, and both the bounds and the commands are taken from that quad. The quad is kept between
// calls and rebuilt only when one of its inputs changes. Attaching registers the renderer with the
// world's render system and detaching takes it out again.
void SpriteRenderer::Describe(ClassInfo<SpriteRenderer>& c) {
  c.Field("sprite", &SpriteRenderer::sprite);
  c.Field("color", &SpriteRenderer::color);
  c.Field("sortingLayer", &SpriteRenderer::sortingLayer);
  c.Field("orderInLayer", &SpriteRenderer::orderInLayer);
  c.Field("flipX", &SpriteRenderer::flipX);
  c.Field("additive", &SpriteRenderer::additive);
  c.Field("size", &SpriteRenderer::size);
  c.Operation("SetSprite", &SpriteRenderer::SetSprite);
  c.Operation("SetSortingLayer", &SpriteRenderer::SetSortingLayer);
  c.Operation("SetOrderInLayer", &SpriteRenderer::SetOrderInLayer);
  c.Operation("SetFlipX", &SpriteRenderer::SetFlipX);
}

void SpriteRenderer::OnAttach() {
  // May be null in a world without a render system; the pointer is remembered so that OnDetach
  // leaves the same system it joined.
  system_ = GetWorld().GetSystem<RenderSystem>();
  if (system_) system_->Register(this);
}

void SpriteRenderer::OnDetach() {
  if (system_) system_->Unregister(this);
}

void SpriteRenderer::SetSprite(const std::string& name) {
  const SpriteCatalogue& cat = SpriteCatalogue::Global();
  // Said once per change, so a track setting the same bad name every frame does not flood the log.
  if (!name.empty() && name != sprite.name && cat.Loaded() && !cat.Contains(name))
    Log::Warning("sprite renderer of " + Object().Path() + ": no sprite \"" + name + "\" in " + cat.File());
  sprite = name;
}

void SpriteRenderer::SetSortingLayer(const std::string& layer) {
  // Unlike an unknown sprite name, an unknown layer is not stored: the old one stays in force.
  if (SpriteCatalogue::Global().SortingLayerIndex(layer) < 0) {
    Log::Warning("sprite renderer of " + Object().Path() + ": no sorting layer \"" + layer + "\"; kept \"" +
                 sortingLayer.name + "\"");
    return;
  }
  sortingLayer = layer;
}

const SpriteDesc* SpriteRenderer::Desc() const {
  return sprite.Resolve();
}

Vec2 SpriteRenderer::WorldSize() const {
  // One non-zero component is enough to override the sprite's size, so (2, 0) is used as it
  // stands. Quad applies the same test; change both together.
  if (size.x != 0 || size.y != 0) return size;
  const SpriteDesc* d = Desc();
  return d ? d->WorldSize() : Vec2{};
}

WorldQuad SpriteRenderer::Quad() const { return Quad(Desc()); }

WorldQuad SpriteRenderer::Quad(const SpriteDesc* d) const {
  Vec2 pivot = d ? d->pivot : Vec2{0.5f, 0.5f};
  Vec2 s = size.x != 0 || size.y != 0 ? size : (d ? d->WorldSize() : Vec2{});
  // The offset from the pivot to the rectangle's centre: pivot (0.5, 0) with size (2, 4) gives (0,
  // 2).
  Vec2 localCenter{(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y};
  const Transform& t = GetTransform();
  // Holds everything the quad is computed from. A new sprite with the same pivot and size
  // therefore reuses the kept quad.
  QuadKey key{t.WorldStamp(), localCenter, s, flipX};
  if (key.Same(quadKey_)) return quad_;
  quad_ = WorldQuad::Of(t, localCenter, s, flipX);
  bounds_ = quad_.Bounds();
  quadKey_ = key;  // refreshing the transform's world values leaves its stamp as it was
  return quad_;
}

bool SpriteRenderer::QuadKey::Same(const QuadKey& o) const {
  // Comparing bits also lets a NaN match itself, where a float comparison would rebuild the quad
  // on each call.
  auto bits = [](Vec2 v) { return std::pair{FloatBits(v.x), FloatBits(v.y)}; };
  return stamp == o.stamp && flipX == o.flipX && bits(localCenter) == bits(o.localCenter) && bits(size) == bits(o.size);
}

Rect SpriteRenderer::Bounds() const {
  // Called for its side effect: it brings bounds_ up to date along with quad_.
  Quad();
  return bounds_;
}

bool SpriteRenderer::MakeCommand(const Camera& camera, DrawCommand& out) const {
  const SpriteDesc* d = Desc();
  if (!d) return false;
  MakeCommand(camera.Projection(), Quad(d), out);
  return true;
}

void SpriteRenderer::MakeCommand(const CameraProjection& camera, const WorldQuad& quad, DrawCommand& out) const {
  out.kind = DrawCommand::Kind::Sprite;
  quad.ToScreen(camera, out);
  out.tint = color;
  out.blend = additive ? BlendMode::Additive : BlendMode::Alpha;
  out.sprite = sprite.name;
  out.spriteIndex = sprite.Index();
}

}  // namespace platform
