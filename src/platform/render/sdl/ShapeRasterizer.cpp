// Signed distance functions of the catalogue's shapes and their coverage per pixel.
#include "platform/render/sdl/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Folds the point into one quadrant, shrinks the box by the radius and subtracts the radius at the
// end, which rounds the corners. The first term measures points outside, the second gives the
// negative depth inside. With half (10, 5) and radius 0, the point (12, 0) gives 2 and (9, 0)
// gives -1.
float BoxDistance(Vec2 p, Vec2 half, float radius) {
  Vec2 q{std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Close to the true distance near the edge, which is all the coverage needs.
float EllipseDistance(Vec2 p, Vec2 radii) {
  // Nearly equal radii are a circle, where the distance is exact and the centre needs no special
  // case.
  if (std::fabs(radii.x - radii.y) < 1e-4f) return p.Length() - radii.x;
  float k0 = Vec2{p.x / radii.x, p.y / radii.y}.Length();
  float k1 = Vec2{p.x / (radii.x * radii.x), p.y / (radii.y * radii.y)}.Length();
  // Only the centre makes k1 zero; it would divide by zero below, so it answers with its depth
  // along the shorter radius.
  if (k1 <= 0) return -std::min(radii.x, radii.y);
  // Radii (10, 5) and the point (11, 0) give k0 = 1.1 and k1 = 0.11, so 1.1 * 0.1 / 0.11 = 1 pixel
  // outside.
  return k0 * (k0 - 1.0f) / k1;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 pa = p - a, ba = b - a;
  float len2 = Vec2::Dot(ba, ba);
  // Clamping keeps the nearest point between a and b, which gives strokes round ends; a segment of
  // no length falls back to the distance from a.
  float h = len2 > 0 ? Clamp01(Vec2::Dot(pa, ba) / len2) : 0;
  return (pa - ba * h).Length();
}

// Any simple polygon, convex or not: distance to the nearest edge, sign by crossing parity.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& v) {
  // Needs at least one corner, and neighbouring corners must differ, because each edge's squared
  // length is a divisor below.
  float d2 = Vec2::Dot(p - v[0], p - v[0]);
  float sign = 1;
  // j trails i and starts at the last corner, so the closing edge is included.
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    Vec2 e = v[j] - v[i], w = p - v[i];
    Vec2 b = w - e * Clamp01(Vec2::Dot(w, e) / Vec2::Dot(e, e));
    d2 = std::min(d2, Vec2::Dot(b, b));
    // One end is tested with >= and the other with <, so a corner at exactly p's height counts for
    // one of its two edges, not both. All three true, or all three false, means the edge crosses
    // on the counted side, for either direction of the edge.
    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d2);
}

// Corners alternate between the outer ellipse and the inner one, starting at the top and going
// clockwise. Five points give ten corners, 36 degrees apart; fewer than two points are drawn as
// two.
std::vector<Vec2> StarPoints(Vec2 half, int points, float inner) {
  std::vector<Vec2> v;
  int n = std::max(points, 2);
  for (int i = 0; i < 2 * n; ++i) {
    constexpr float pi = std::numbers::pi_v<float>;
    float a = pi / 2 - static_cast<float>(i) * pi / static_cast<float>(n);
    float r = (i % 2 == 0) ? 1.0f : Clamp(inner, 0.01f, 1.0f);
    v.push_back({std::cos(a) * r * half.x, std::sin(a) * r * half.y});
  }
  return v;
}

// Picture coordinates (0..w, 0..h, y up) of the arrow and tick, moved to the centre origin.
std::vector<Vec2> ArrowPoints(Vec2 half) {
  float w = half.x * 2, h = half.y * 2;
  std::vector<Vec2> v{{0, 0.3f * h}, {0.55f * w, 0.3f * h}, {0.55f * w, 0}, {w, 0.5f * h},
                      {0.55f * w, h}, {0.55f * w, 0.7f * h}, {0, 0.7f * h}};
  for (Vec2& p : v) p -= half;
  return v;
}

// Two strokes that share the corner b; the nearer one decides, and taking off half the thickness
// turns the centre lines into a band.
float CheckDistance(Vec2 p, Vec2 half, float thickness) {
  float w = half.x * 2, h = half.y * 2;
  Vec2 a = Vec2{0.1f * w, 0.5f * h} - half, b = Vec2{0.4f * w, 0.15f * h} - half, c = Vec2{0.9f * w, 0.85f * h} - half;
  return std::min(SegmentDistance(p, a, b), SegmentDistance(p, b, c)) - thickness * 0.5f;
}

// A one-pixel ramp centred on the edge: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
float Coverage(float distance) { return Clamp01(0.5f - distance); }

struct Layers {
  Color fill, outline;
  float outlineWidth;
};

// The fill over the outline band, both already covered by the shape's own edge.
Color Composite(float distance, const Layers& l) {
  float shape = Coverage(distance);
  // Shifting the distance by the outline's width moves the edge inwards. With width 2, a pixel at
  // distance -2 has shape 1 and inner 0.5, so it is half fill and half outline.
  float inner = l.outlineWidth > 0 ? Coverage(distance + l.outlineWidth) : shape;
  float fa = l.fill.a * inner, oa = l.outline.a * (shape - inner);
  float a = fa + oa;
  // Avoids dividing by zero and keeps the colour of the nearest layer in clear pixels, which the
  // atlas margin may repeat.
  if (a <= 0) return l.outlineWidth > 0 ? Color{l.outline.r, l.outline.g, l.outline.b, 0} : Color{l.fill.r, l.fill.g, l.fill.b, 0};
  // Colours are divided by the total alpha again, so the result is straight, not premultiplied.
  return {(l.fill.r * fa + l.outline.r * oa) / a, (l.fill.g * fa + l.outline.g * oa) / a,
          (l.fill.b * fa + l.outline.b * oa) / a, a};
}

}  // namespace

float ShapeRasterizer::Distance(const SpriteDesc& d, Vec2 p) {
  Vec2 half{static_cast<float>(d.width) * 0.5f, static_cast<float>(d.height) * 0.5f};
  float shortHalf = std::min(half.x, half.y);
  switch (d.shape) {
    case SpriteShape::Box: case SpriteShape::Rect: case SpriteShape::Gradient: return BoxDistance(p, half, 0);
    case SpriteShape::RoundedBox: return BoxDistance(p, half, Clamp(d.cornerRadius, 0, shortHalf));
    case SpriteShape::Capsule: return BoxDistance(p, half, shortHalf);
    case SpriteShape::Circle: case SpriteShape::Glow: return EllipseDistance(p, half);
    case SpriteShape::Ring: {
      // The band lies wholly inside the ellipse. Radius 10 and thickness 4 give t = 2: the
      // distance is 0 at 10 and at 6 from the centre, and -2 midway at 8.
      float t = std::max(d.thickness, 0.0f) * 0.5f;
      return std::fabs(EllipseDistance(p, half) + t) - t;
    }
    case SpriteShape::Triangle: return PolygonDistance(p, {{0, half.y}, {half.x, -half.y}, {-half.x, -half.y}});
    case SpriteShape::Diamond: return PolygonDistance(p, {{0, half.y}, {half.x, 0}, {0, -half.y}, {-half.x, 0}});
    case SpriteShape::Star: case SpriteShape::Burst: return PolygonDistance(p, StarPoints(half, d.points, d.innerRadius));
    case SpriteShape::Arrow: return PolygonDistance(p, ArrowPoints(half));
    case SpriteShape::Cross:
      return std::min(SegmentDistance(p, -half, half), SegmentDistance(p, {-half.x, half.y}, {half.x, -half.y})) -
             std::max(d.thickness, 0.0f) * 0.5f;
    case SpriteShape::Check: return CheckDistance(p, half, std::max(d.thickness, 0.0f));
    case SpriteShape::Word: case SpriteShape::Puppet: break;
  }
  // Word and Puppet have no distance here; 1 counts as outside, so Rasterize leaves a Puppet fully
  // transparent.
  return 1;
}

RgbaImage ShapeRasterizer::Rasterize(const SpriteDesc& desc) {
  if (desc.shape == SpriteShape::Word) return {};
  // The copy carries the clamped size, so Distance measures the same picture that the image holds.
  // The lower bound of 1 also keeps half above zero, which the ellipse and glow divide by.
  SpriteDesc d = desc;
  if (d.width > MAX_SIDE || d.height > MAX_SIDE) Log::Warning("sprite '" + d.name + "' is too large; clamped to 4096 pixels");
  d.width = std::clamp(d.width, 1, MAX_SIDE);
  d.height = std::clamp(d.height, 1, MAX_SIDE);
  RgbaImage image(d.width, d.height);
  Vec2 half{static_cast<float>(d.width) * 0.5f, static_cast<float>(d.height) * 0.5f};
  for (int y = 0; y < d.height; ++y) {
    // Row 0 is the top; distances are taken at pixel centres, y up.
    float py = half.y - (static_cast<float>(y) + 0.5f);
    Layers layers{d.fill, d.outline, std::max(d.outlineWidth, 0.0f)};
    // The blend runs from fill in the top row to fill2 in the bottom one; a single row takes fill,
    // as the division would be by zero.
    if (d.shape == SpriteShape::Gradient)
      layers.fill = Color::Lerp(d.fill, d.fill2, d.height > 1 ? static_cast<float>(y) / static_cast<float>(d.height - 1) : 0);
    for (int x = 0; x < d.width; ++x) {
      Vec2 p{static_cast<float>(x) + 0.5f - half.x, py};
      // A glow fades with the square of its nearness to the centre, ignoring the outline: halfway
      // out, alpha is a quarter of the fill's.
      if (d.shape == SpriteShape::Glow) {
        float r = Vec2{p.x / half.x, p.y / half.y}.Length();
        float fall = r < 1 ? (1 - r) * (1 - r) : 0;
        image.Set(x, y, {d.fill.r, d.fill.g, d.fill.b, d.fill.a * fall});
      } else {
        image.Set(x, y, Composite(Distance(d, p), layers));
      }
    }
  }
  return image;
}

}  // namespace platform
