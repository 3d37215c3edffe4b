// Geometry of sprite and text commands on a y-down target.
#include "platform/render/sdl/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Turns draw commands, given with y up, into positions on a y-down target and the matching part of
// a picture. Normalise reduces a command to a positive size and two flips; ComputeBlit combines
// that with VisiblePart's range into one rectangle copy, while RadialFan builds triangles with the
// rotation already applied. TextDest only places a picture of known size. Nothing is stored
// between calls, and infinite or NaN geometry is not checked in these steps, so HasFiniteGeometry
// has to be asked first.
struct Local {  // the visible part of the quad, in quad units from its centre, y up
  float u0 = -0.5f, u1 = 0.5f, v0 = -0.5f, v1 = 0.5f;
};

// Origin 0 fills from the left or the bottom, any other from the right or the top. A horizontal
// fill of 0.25 from origin 0 leaves u from -0.5 to -0.25. Other fill methods keep the whole quad.
Local VisiblePart(const DrawCommand& c) {
  Local l;
  float a = c.fillAmount > 0 ? Clamp01(c.fillAmount) : 0;  // NaN shows nothing
  if (c.fill == FillMethod::Horizontal) {
    if (c.fillOrigin == 0) l.u1 = -0.5f + a;
    else l.u0 = 0.5f - a;
  } else if (c.fill == FillMethod::Vertical) {
    if (c.fillOrigin == 0) l.v1 = -0.5f + a;
    else l.v0 = 0.5f - a;
  }
  return l;
}

// A negative size mirrors like a flip.
void Normalise(const DrawCommand& c, Vec2& size, bool& flipX, bool& flipY) {
  size = {std::fabs(c.size.x), std::fabs(c.size.y)};
  // The comparison works as an exclusive or: a flip and a negative size cancel out.
  flipX = c.flipX != (c.size.x < 0);
  flipY = c.flipY != (c.size.y < 0);
}

// Texture coordinates (0..1 across the picture, y down) of a local point.
SDL_FPoint TexturePoint(float u, float v, bool flipX, bool flipY) {
  // v points up and texture rows run down, so the unflipped case subtracts: the top, v 0.5, gives
  // 0.
  float tu = flipX ? 0.5f - u : 0.5f + u;
  float tv = flipY ? 0.5f + v : 0.5f - v;
  return {tu, tv};
}

// Pixel centres are taken as covered a little beyond the quad's edges, so that a rasteriser's
// rounding of the edge never covers one more than reckoned.
constexpr double EDGE_SLACK = 1.0 / 32;
// How far inside the first and last texel centres a sample must stay (float interpolation).
constexpr double TEXEL_SLACK = 1.0 / 16;

// Along one axis: the pixels the span [start, start + length) may cover on [0, size), and
// whether each samples the picture's `texels` at least half a texel in.
bool AxisInside(double start, double length, int texels, int size) {
  double first = std::max(std::ceil(start - 0.5 - EDGE_SLACK) + 0.5, 0.5);
  double last = std::min(std::floor(start + length - 0.5 + EDGE_SLACK) + 0.5, size - 0.5);
  if (last < first) return true;  // nothing lands
  double scale = texels / length;
  return (first - start) * scale >= 0.5 + TEXEL_SLACK && (last - start) * scale <= texels - 0.5 - TEXEL_SLACK;
}

}  // namespace

bool SamplesInside(const SpriteBlit& b, int targetWidth, int targetHeight) {
  if (!b.visible || b.angle != 0 || !(b.dest.w > 0) || !(b.dest.h > 0)) return false;
  return AxisInside(b.dest.x, b.dest.w, b.source.w, targetWidth) && AxisInside(b.dest.y, b.dest.h, b.source.h, targetHeight);
}

bool SurelyCovers(const SpriteBlit& b, double x0, double y0, double x1, double y1) {
  if (!b.visible || b.angle != 0) return false;
  return x0 >= b.dest.x + 1 && x1 <= b.dest.x + b.dest.w - 1 && y0 >= b.dest.y + 1 && y1 <= b.dest.y + b.dest.h - 1;
}

bool HasFiniteGeometry(const DrawCommand& c) {
  return std::isfinite(c.center.x) && std::isfinite(c.center.y) && std::isfinite(c.size.x) && std::isfinite(c.size.y) &&
         std::isfinite(c.rotation);
}

SpriteBlit ComputeBlit(const DrawCommand& c, const SDL_Rect& picture, float targetHeight) {
  SpriteBlit b;
  Vec2 size;
  bool flipX, flipY;
  Normalise(c, size, flipX, flipY);
  Local l = VisiblePart(c);
  if (l.u1 <= l.u0 || l.v1 <= l.v0 || size.x <= 0 || size.y <= 0 || picture.w <= 0 || picture.h <= 0) return b;
  b.visible = true;

  float screenCy = targetHeight - c.center.y;
  // The top edge comes from v1 because y is reversed. With a target 720 high, centre y 100 and a
  // full height of 40, screenCy is 620 and dest starts at 600.
  b.dest = {c.center.x + l.u0 * size.x, screenCy - l.v1 * size.y, (l.u1 - l.u0) * size.x, (l.v1 - l.v0) * size.y};
  // The pivot is the centre of the whole quad, not of the visible part, so a partly filled sprite
  // turns in place.
  b.pivot = {c.center.x - b.dest.x, screenCy - b.dest.y};
  // Commands turn anticlockwise and SDL clockwise.
  b.angle = -static_cast<double>(c.rotation);

  // Crop the picture to the visible part; SDL then mirrors the crop into dest.
  float tu0 = flipX ? 0.5f - l.u1 : 0.5f + l.u0, tu1 = flipX ? 0.5f - l.u0 : 0.5f + l.u1;
  float tv0 = flipY ? 0.5f + l.v0 : 0.5f - l.v1, tv1 = flipY ? 0.5f + l.v1 : 0.5f - l.v0;
  // The crop is rounded to whole picture pixels: a quarter of a 64 pixel picture is 0 to 16.
  int x0 = static_cast<int>(std::lround(tu0 * static_cast<float>(picture.w)));
  int x1 = static_cast<int>(std::lround(tu1 * static_cast<float>(picture.w)));
  int y0 = static_cast<int>(std::lround(tv0 * static_cast<float>(picture.h)));
  int y1 = static_cast<int>(std::lround(tv1 * static_cast<float>(picture.h)));
  // A sliver that rounds to no pixels is not drawn: 0.005 of 64 pixels is 0.32, which rounds to 0.
  if (x1 <= x0 || y1 <= y0) return SpriteBlit{};
  b.source = {picture.x + x0, picture.y + y0, x1 - x0, y1 - y0};
  b.flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
  return b;
}

std::vector<SDL_Vertex> RadialFan(const DrawCommand& c, const SDL_Rect& picture, int pageWidth, int pageHeight,
                                  float targetHeight, SDL_Color color) {
  std::vector<SDL_Vertex> out;
  float amount = c.fillAmount > 0 ? Clamp01(c.fillAmount) : 0;
  if (amount <= 0 || pageWidth <= 0 || pageHeight <= 0) return out;
  Vec2 size;
  bool flipX, flipY;
  Normalise(c, size, flipX, flipY);
  float rad = c.rotation * DEG2RAD, cs = std::cos(rad), sn = std::sin(rad);

  auto vertex = [&](float u, float v) {
    Vec2 p{u * size.x, v * size.y};
    // The rotation is applied with y up, before the flip to the target, so it turns the same way
    // as ComputeBlit's negated angle.
    Vec2 world{c.center.x + p.x * cs - p.y * sn, c.center.y + p.x * sn + p.y * cs};
    SDL_FPoint t = TexturePoint(u, v, flipX, flipY);
    return SDL_Vertex{{world.x, targetHeight - world.y}, color,
                      {(static_cast<float>(picture.x) + t.x * static_cast<float>(picture.w)) / static_cast<float>(pageWidth),
                       (static_cast<float>(picture.y) + t.y * static_cast<float>(picture.h)) / static_cast<float>(pageHeight)}};
  };
  // The sweep direction at angle a (clockwise from the top), out to the quad's edge.
  auto edge = [&](float a) {
    float s = std::sin(a), k = std::cos(a);
    // Stretches the direction until its longer component is 0.5, which is the quad's edge. At 45
    // degrees both are about 0.707, so reach is 0.707 and the point is the corner (0.5, 0.5).
    float reach = 0.5f / std::fmax(std::fabs(s), std::fabs(k));
    return vertex(s * reach, k * reach);
  };

  const float TURN = 2.0f * 3.14159265358979323846f;
  float end = amount * TURN;
  // The corners at 45, 135, 225 and 315 degrees are added when the sweep passes them, or triangles
  // would cut across them. An amount of 0.5 gives 0, 45, 135 and 180 degrees: three triangles,
  // nine vertices.
  std::vector<float> angles{0.0f};
  for (int corner = 0; corner < 4; ++corner) {
    float a = (0.125f + 0.25f * static_cast<float>(corner)) * TURN;
    if (a < end) angles.push_back(a);
  }
  angles.push_back(end);
  SDL_Vertex centre = vertex(0, 0);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    out.push_back(centre);
    out.push_back(edge(angles[i]));
    out.push_back(edge(angles[i + 1]));
  }
  return out;
}

// The text keeps its own size, and the quad's width matters only for left and right alignment.
// With centre x 100, size 80 and text 30 wide, x is 60 for left, 85 for centre and 110 for right.
// Wider text runs past the quad.
SDL_FRect TextDest(const DrawCommand& c, int width, int height, float targetHeight) {
  float w = static_cast<float>(width), h = static_cast<float>(height), half = std::fabs(c.size.x) * 0.5f;
  float x = c.center.x - w * 0.5f;
  if (c.align == TextAlign::Left) x = c.center.x - half;
  else if (c.align == TextAlign::Right) x = c.center.x + half - w;
  return {x, targetHeight - c.center.y - h * 0.5f, w, h};
}

}  // namespace platform
