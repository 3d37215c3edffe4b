// One frame of draw commands through the SDL renderer.
#include "platform/render/sdl/SdlDrawer.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/sdl/SpriteGeometry.h"
#include "platform/render/sdl/SpritePictures.h"

namespace platform {
namespace {

SDL_Color ToSdl(Color c) { return {RgbaImage::ToByte(c.r), RgbaImage::ToByte(c.g), RgbaImage::ToByte(c.b), RgbaImage::ToByte(c.a)}; }

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::vector<SpriteDesc>& sprites, TextRenderer& text)
    : SdlDrawer(renderer, MakeSpritePictures(sprites, text), text) {}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const std::vector<NamedImage>& pictures, TextRenderer& text)
    : renderer_(renderer), atlas_(renderer, pictures), texts_(renderer, text) {}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, const AtlasLayout& atlas, TextRenderer& text)
    : renderer_(renderer), atlas_(renderer, atlas), texts_(renderer, text) {}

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

void SdlDrawer::DrawRange(const DrawList& list, size_t begin, size_t end) {
  float height = static_cast<float>(list.height);
  for (size_t i = begin; i < end && i < list.commands.size(); ++i) {
    const DrawCommand& c = list.commands[i];
    if (!(c.tint.a > 0) || !HasFiniteGeometry(c)) continue;
    if (c.kind == DrawCommand::Kind::Text) DrawText(c, height);
    else DrawSprite(c, height);
  }
}

void SdlDrawer::EndFrame() { texts_.EndFrame(); }

// Vertex colours carry the tint for geometry; texture modulation carries it for copies.
void SdlDrawer::Prepare(SDL_Texture* texture, const DrawCommand& c, bool viaVertices) {
  SDL_Color tint = viaVertices ? SDL_Color{255, 255, 255, 255} : ToSdl(c.tint);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, c.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

void SdlDrawer::DrawSprite(const DrawCommand& c, float height) {
  const SpriteAtlas::Entry* e = atlas_.Find(c.spriteIndex, c.sprite);
  if (!e) {
    if (reportedUnknown_.insert(c.sprite).second) Log::Warning("sprite '" + c.sprite + "' is not in the catalogue; not drawn");
    return;
  }
  if (c.fill == FillMethod::Radial360 && c.fillAmount < 1) {
    std::vector<SDL_Vertex> fan = RadialFan(c, e->rect, e->pageWidth, e->pageHeight, height, ToSdl(c.tint));
    if (fan.empty()) return;
    Prepare(e->texture, c, true);
    SDL_RenderGeometry(renderer_, e->texture, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
    return;
  }
  SpriteBlit b = ComputeBlit(c, e->rect, height);
  if (!b.visible) return;
  Prepare(e->texture, c, false);
  if (b.angle == 0 && b.flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, e->texture, &b.source, &b.dest);
  else SDL_RenderCopyExF(renderer_, e->texture, &b.source, &b.dest, b.angle, &b.pivot, b.flip);
}

void SdlDrawer::DrawText(const DrawCommand& c, float height) {
  const TextRenderer::Style style = TextRenderer::StyleOf(c);
  TextCache::Texture t = texts_.Get(c.text, style);
  if (!t.texture) return;
  Prepare(t.texture, c, false);
  SDL_SetTextureColorMod(t.texture, 255, 255, 255);  // the colour is in the pixels already
  SDL_FRect dest = TextDest(c, t.width, t.height, height);
  if (c.rotation == 0) {
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dest);
    return;
  }
  SDL_FPoint pivot{c.center.x - dest.x, height - c.center.y - dest.y};
  SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dest, -static_cast<double>(c.rotation), &pivot, SDL_FLIP_NONE);
}

}  // namespace platform
