// One frame of draw commands through the SDL renderer.
#include "platform/render/sdl/SdlDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/sdl/SpriteGeometry.h"
#include "platform/render/sdl/SpritePictures.h"

namespace platform {
namespace {

// Only pictures this large are looked for as covers, and only this many a range: a cover hides
// whole layers, and each command is held against every cover after it.
constexpr float MIN_COVER_AREA = 32 * 32;
constexpr size_t MAX_COVERS = 32;

SDL_Color ToSdl(Color c) { return {RgbaImage::ToByte(c.r), RgbaImage::ToByte(c.g), RgbaImage::ToByte(c.b), RgbaImage::ToByte(c.a)}; }

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::vector<SpriteDesc>& sprites, TextRenderer& text)
    : SdlDrawer(renderer, MakeSpritePictures(sprites, text), text) {}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::vector<NamedImage>& pictures, TextRenderer& text)
    : renderer_(renderer), atlas_(renderer, pictures), texts_(renderer, text) {}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const AtlasLayout& atlas, TextRenderer& text)
    : renderer_(renderer), atlas_(renderer, atlas), texts_(renderer, text) {}

// The three steps are also called one by one by BackdropCache, which may draw two ranges in a
// frame, one of them into its texture, but ends the frame once.
void SdlDrawer::Draw(const DrawList& list) {
  Clear(list);
  DrawRange(list, 0, list.commands.size());
  EndFrame();
}

void SdlDrawer::Clear(const DrawList& list) {
  SDL_Color clear = ToSdl(list.clearColor);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
}

// Covers are looked for inside the range alone: a picture past its end is not drawn by this call,
// so it cannot be counted on to hide anything.
void SdlDrawer::DrawRange(const DrawList& list, size_t begin, size_t end) {
  Target target;
  target.height = static_cast<float>(list.height);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  // Unblended drawing and the skipping of covered commands both depend on exact. With a render
  // scale, or when the output size cannot be read, every sprite takes the ordinary path.
  target.exact = opaqueShortcuts_ && sx == 1 && sy == 1 &&
                 SDL_GetRendererOutputSize(renderer_, &target.width, &target.pixelsHigh) == 0;
  end = std::min(end, list.commands.size());
  // Covers hold indices into the list they were found in, so those of an earlier call mean nothing
  // here.
  covers_.clear();
  if (target.exact) FindCovers(list, begin, end, target);
  for (size_t i = begin; i < end; ++i) {
    const DrawCommand& c = list.commands[i];
    // Written as a negated comparison so that a NaN alpha is dropped as well.
    if (!(c.tint.a > 0) || !HasFiniteGeometry(c)) continue;
    if (!covers_.empty() && Covered(c, i, target)) {
      ++taken_.covered;
      continue;
    }
    if (c.kind == DrawCommand::Kind::Text) DrawText(c, target.height);
    else DrawSprite(c, target);
  }
}

// An invisible result means that the sprite may not be drawn unblended, not that there is nothing
// to draw; DrawSprite then computes the blit again for blending. The tint's alpha is tested as the
// byte SDL will get, so 0.999 passes as 255 while 0.99 gives 252 and does not.
SpriteBlit SdlDrawer::OpaqueBlit(const DrawCommand& c, const SpriteAtlas::Entry& e, const Target& target) const {
  if (!target.exact || !e.opaque || c.blend != BlendMode::Alpha || RgbaImage::ToByte(c.tint.a) != 255 ||
      c.fill == FillMethod::Radial360)
    return {};
  SpriteBlit b = ComputeBlit(c, e.rect, target.height);
  return SamplesInside(b, target.width, target.pixelsHigh) ? b : SpriteBlit{};
}

void SdlDrawer::FindCovers(const DrawList& list, size_t begin, size_t end, const Target& target) {
  for (size_t i = begin; i < end && covers_.size() < MAX_COVERS; ++i) {
    const DrawCommand& c = list.commands[i];
    // The negated comparison also turns away a NaN area. Exactly 32 x 32 is large enough.
    if (c.kind != DrawCommand::Kind::Sprite || !(std::fabs(c.size.x * c.size.y) >= MIN_COVER_AREA) ||
        !HasFiniteGeometry(c))
      continue;
    const SpriteAtlas::Entry* e = atlas_.Find(c.spriteIndex, c.sprite);
    if (!e) continue;
    // The same test that DrawSprite uses for unblended drawing. A cover may itself be skipped, but
    // only behind a later one that covers it, so what lay under it stays hidden.
    SpriteBlit b = OpaqueBlit(c, *e, target);
    if (b.visible) covers_.push_back({i, b.dest});
  }
}

// Every pixel the command may touch is written, blend-free, by an opaque picture after it.
bool SdlDrawer::Covered(const DrawCommand& c, size_t index, const Target& target) const {
  // covers_ must not be empty here, which DrawRange checks first. Covers are found in rising
  // order, so if the last one is not after this command, none is.
  if (c.kind != DrawCommand::Kind::Sprite || covers_.back().index <= index) return false;
  double w = std::fabs(c.size.x), h = std::fabs(c.size.y), r = static_cast<double>(c.rotation) * DEG2RAD;
  // Half the sides of the upright box around the turned quad: 100 x 20 turned by 90 degrees gives
  // 10 across and 50 down.
  double hw = (std::fabs(w * std::cos(r)) + std::fabs(h * std::sin(r))) / 2;
  double hh = (std::fabs(w * std::sin(r)) + std::fabs(h * std::cos(r))) / 2;
  // Commands have y up and the target has y down, so the centre is flipped before it is compared
  // with the covers.
  double cx = c.center.x, cy = static_cast<double>(target.height) - c.center.y;
  for (const Cover& k : covers_) {
    if (k.index <= index) continue;
    SpriteBlit cover;
    cover.visible = true;
    cover.dest = k.dest;
    if (SurelyCovers(cover, cx - hw, cy - hh, cx + hw, cy + hh)) return true;
  }
  return false;
}

void SdlDrawer::EndFrame() { texts_.EndFrame(); }

// Vertex colours carry the tint for geometry; texture modulation carries it for copies.
void SdlDrawer::Prepare(SDL_Texture* texture, const DrawCommand& c, bool viaVertices) {
  // White modulation leaves the vertex colours as they are; the tint in both places would be
  // multiplied in twice. These settings stay on the texture, and sprites of one atlas page share
  // it, so they are set again before each draw.
  SDL_Color tint = viaVertices ? SDL_Color{255, 255, 255, 255} : ToSdl(c.tint);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, c.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

void SdlDrawer::DrawSprite(const DrawCommand& c, const Target& target) {
  float height = target.height;
  const SpriteAtlas::Entry* e = atlas_.Find(c.spriteIndex, c.sprite);
  if (!e) {
    // The insert succeeds only the first time a name is seen, so a missing sprite is logged once
    // and not every frame.
    if (reportedUnknown_.insert(c.sprite).second) Log::Warning("sprite '" + c.sprite + "' is not in the catalogue; not drawn");
    return;
  }
  // A full radial fill goes on to the plain paths below, as it shows the whole picture.
  if (c.fill == FillMethod::Radial360 && c.fillAmount < 1) {
    std::vector<SDL_Vertex> fan = RadialFan(c, e->rect, e->pageWidth, e->pageHeight, height, ToSdl(c.tint));
    if (fan.empty()) return;
    Prepare(e->texture, c, true);
    SDL_RenderGeometry(renderer_, e->texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
    return;
  }
  if (e->hardEdged) return DrawFilled(c, *e, height);
  SpriteBlit b = OpaqueBlit(c, *e, target);
  bool blend = !b.visible;
  if (blend) b = ComputeBlit(c, e->rect, height);
  if (!b.visible) return;
  if (!blend) ++taken_.unblended;
  if (!blend && e->white) {  // every texel white: the tint itself, without reading the texture
    SDL_Color t = ToSdl(c.tint);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, t.r, t.g, t.b, t.a);
    SDL_RenderFillRectF(renderer_, &b.dest);
    return;
  }
  Prepare(e->texture, c, false);
  // Has to come after Prepare, which sets a blending mode; the next Prepare on this page's texture
  // sets its own again.
  if (!blend) SDL_SetTextureBlendMode(e->texture, SDL_BLENDMODE_NONE);
  if (b.angle == 0 && b.flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, e->texture, &b.source, &b.dest);
  else SDL_RenderCopyExF(renderer_, e->texture, &b.source, &b.dest, b.angle, &b.pivot, b.flip);
}

// A Rect is its colour times the tint over the whole quad, its edges hard wherever it lands.
void SdlDrawer::DrawFilled(const DrawCommand& c, const SpriteAtlas::Entry& e, float height) {
  SpriteBlit b = ComputeBlit(c, e.rect, height);
  if (!b.visible) return;
  SDL_Color tint = ToSdl(c.tint);
  // Adding 127 rounds to the nearest: 100 times 150 gives 15127 / 255 = 59, where plain division
  // would give 58. A factor of 255 leaves the other value unchanged.
  auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
  SDL_Color colour{times(e.colour.r, tint.r), times(e.colour.g, tint.g), times(e.colour.b, tint.b),
                   times(e.colour.a, tint.a)};
  // At full alpha, blending would give the colour itself, so it is written without reading the
  // target. The flip is not needed in this method, since a single colour looks the same mirrored.
  SDL_SetRenderDrawBlendMode(renderer_, c.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                        : colour.a == 255             ? SDL_BLENDMODE_NONE
                                                                      : SDL_BLENDMODE_BLEND);
  if (b.angle == 0) {
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer_, &b.dest);
    return;
  }
  // Turned about the command's centre, clockwise on a y-down target, as SDL turns a copy.
  double r = b.angle * DEG2RAD, cs = std::cos(r), sn = std::sin(r);
  // The pivot is relative to the quad's top-left corner and is made absolute here. At 90 degrees
  // an offset of (10, 0) becomes (0, 10), to the right turned to below, which is clockwise with y
  // down.
  double px = b.dest.x + b.pivot.x, py = b.dest.y + b.pivot.y;
  const double corners[4][2] = {{b.dest.x, b.dest.y},
                                {b.dest.x + b.dest.w, b.dest.y},
                                {b.dest.x + b.dest.w, b.dest.y + b.dest.h},
                                {b.dest.x, b.dest.y + b.dest.h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    double dx = corners[i][0] - px, dy = corners[i][1] - py;
    v[i].position = {static_cast<float>(px + dx * cs - dy * sn), static_cast<float>(py + dx * sn + dy * cs)};
    v[i].color = colour;
    v[i].tex_coord = {0, 0};
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, triangles, 6);
}

void SdlDrawer::DrawText(const DrawCommand& c, float height) {
  const TextRenderer::Style style = TextRenderer::StyleOf(c);
  TextCache::Texture t = texts_.Get(c.text, style);
  if (!t.texture) return;
  Prepare(t.texture, c, false);
  // After Prepare, which has just set the tint's colour; left there, it would be multiplied into
  // the text a second time. The alpha that Prepare set stays, so text still fades with its tint.
  SDL_SetTextureColorMod(t.texture, 255, 255, 255);  // the colour is in the pixels already
  SDL_FRect dest = TextDest(c, t.width, t.height, height);
  if (c.rotation == 0) {
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dest);
    return;
  }
  // SDL wants the pivot relative to the destination's corner, so the command's centre is first
  // flipped to y down: on a target 720 high, a centre at 700 lies at 20. The angle is negated
  // below because SDL turns clockwise.
  SDL_FPoint pivot{c.center.x - dest.x, height - c.center.y - dest.y};
  SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dest, -static_cast<double>(c.rotation), &pivot, SDL_FLIP_NONE);
}

}  // namespace platform
