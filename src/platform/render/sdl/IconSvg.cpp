// The icon's layers as SVG: each shape's geometry once as a clip path, then filled, with the
// outline as a doubled stroke clipped to the shape so that it lies inside the edge, as the
// rasteriser draws it.
#include <cmath>
#include <numbers>
#include <cstdio>
#include <sstream>

#include "platform/render/sdl/IconArt.h"

namespace platform {
namespace {

// The alpha is left out and goes into a separate opacity attribute. The buffer holds exactly the
// hash sign, six digits and the closing null.
std::string Hex(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", RgbaImage::ToByte(c.r), RgbaImage::ToByte(c.g), RgbaImage::ToByte(c.b));
  return buf;
}

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

// The points are offsets from the centre with y up, while SVG's y runs down, so y is subtracted:
// with the centre at 128,128 the point (0, 40) is written as 128.00,88.00.
std::string Points(const std::vector<Vec2>& v, Vec2 at) {
  std::string s;
  for (Vec2 p : v) s += (s.empty() ? "" : " ") + Num(at.x + p.x) + "," + Num(at.y - p.y);
  return s;
}

// Corners as offsets from the shape's centre with y up, which is what Points expects.
std::vector<Vec2> Polygon(const SpriteDesc& d) {
  float hx = static_cast<float>(d.width) / 2, hy = static_cast<float>(d.height) / 2;
  switch (d.shape) {
    case SpriteShape::Triangle: return {{0, hy}, {hx, -hy}, {-hx, -hy}};
    case SpriteShape::Diamond: return {{0, hy}, {hx, 0}, {0, -hy}, {-hx, 0}};
    case SpriteShape::Arrow: {
      // The arrow is laid out in a box from (0, 0) to (w, h) and then moved by half of it to
      // centre it. For 100 x 40, the corner (0, 12) becomes (-50, -8).
      float w = 2 * hx, h = 2 * hy;
      std::vector<Vec2> v{{0, 0.3f * h}, {0.55f * w, 0.3f * h}, {0.55f * w, 0}, {w, 0.5f * h},
                          {0.55f * w, h}, {0.55f * w, 0.7f * h}, {0, 0.7f * h}};
      for (Vec2& p : v) p -= Vec2{hx, hy};
      return v;
    }
    default: {  // Star, Burst
      std::vector<Vec2> v;
      // At least two points, which also keeps the division by n below from being one by zero. Five
      // points give ten corners 36 degrees apart, clockwise from the top, outer and inner in turn.
      int n = std::max(d.points, 2);
      for (int i = 0; i < 2 * n; ++i) {
        constexpr float pi = std::numbers::pi_v<float>;
        float a = pi / 2 - static_cast<float>(i) * pi / static_cast<float>(n);
        // innerRadius is a share of the outer radius, so the inner corners stretch with the width
        // and height too.
        float r = (i % 2 == 0) ? 1.0f : Clamp(d.innerRadius, 0.01f, 1.0f);
        v.push_back({std::cos(a) * r * hx, std::sin(a) * r * hy});
      }
      return v;
    }
  }
}

// The shape's outline as one element without paint.
std::string Geometry(const SpriteDesc& d, Vec2 at) {
  float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
  // SVG places a rectangle by its top-left corner and the layer by its centre, hence the half
  // sizes.
  std::string box = "x=\"" + Num(at.x - w / 2) + "\" y=\"" + Num(at.y - h / 2) + "\" width=\"" + Num(w) +
                    "\" height=\"" + Num(h) + "\"";
  switch (d.shape) {
    case SpriteShape::Box: case SpriteShape::Rect: case SpriteShape::Gradient: return "<rect " + box + "/>";
    // A radius past half the shorter side is cut back to it. With only rx given, SVG takes ry to
    // be the same, so the corners stay circular.
    case SpriteShape::RoundedBox: return "<rect " + box + " rx=\"" + Num(Clamp(d.cornerRadius, 0, std::min(w, h) / 2)) + "\"/>";
    // Half the shorter side rounds the ends fully: 100 x 40 gets a radius of 20.
    case SpriteShape::Capsule: return "<rect " + box + " rx=\"" + Num(std::min(w, h) / 2) + "\"/>";
    case SpriteShape::Circle: case SpriteShape::Glow: case SpriteShape::Ring:
      return "<ellipse cx=\"" + Num(at.x) + "\" cy=\"" + Num(at.y) + "\" rx=\"" + Num(w / 2) + "\" ry=\"" + Num(h / 2) + "\"/>";
    default: return "<polygon points=\"" + Points(Polygon(d), at) + "\"/>";
  }
}

// Empty for a full alpha, as SVG's own default is opaque.
std::string Opacity(const char* what, float a) { return a < 1 ? std::string(" ") + what + "-opacity=\"" + Num(a) + "\"" : ""; }

// An element with paint attributes inserted before its closing "/>".
std::string Painted(const std::string& element, const std::string& paint) {
  // Cuts off the last two characters, so the element must be a single one that ends in "/>", as
  // those from Geometry do.
  return element.substr(0, element.size() - 2) + paint + "/>";
}

// The layer's index makes the gradient and clip ids unique in the document. Glow, Gradient and
// Ring return before the outline is looked at, so they are written without one.
void WriteLayer(std::ostringstream& out, const IconLayer& l, size_t i) {
  const SpriteDesc& d = l.shape;
  std::string id = std::to_string(i);
  std::string geometry = Geometry(d, l.at);
  if (d.shape == SpriteShape::Glow) {
    // The rasteriser's (1 - r)^2 falloff, sampled.
    out << "  <radialGradient id=\"g" << id << "\">";
    // With a fill alpha of 1 the stop at 0.5 gets 0.25 and the one at 0.75 gets 0.06; the viewer
    // blends linearly between stops.
    for (float r : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
      out << "<stop offset=\"" << Num(r) << "\" stop-color=\"" << Hex(d.fill) << "\" stop-opacity=\""
          << Num(d.fill.a * (1 - r) * (1 - r)) << "\"/>";
    out << "</radialGradient>\n  " << Painted(geometry, " fill=\"url(#g" + id + ")\"") << "\n";
    return;
  }
  if (d.shape == SpriteShape::Gradient) {
    out << "  <linearGradient id=\"g" << id << "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\""
        << Hex(d.fill) << "\"" << Opacity("stop", d.fill.a) << "/><stop offset=\"1\" stop-color=\"" << Hex(d.fill2) << "\""
        << Opacity("stop", d.fill2.a) << "/></linearGradient>\n  " << Painted(geometry, " fill=\"url(#g" + id + ")\"") << "\n";
    return;
  }
  if (d.shape == SpriteShape::Ring) {
    float t = std::max(d.thickness, 0.0f);
    // A stroke lies half on each side of its path, so the path is drawn in by half the thickness:
    // a ring 100 wide and 10 thick gets rx 45, and its stroke runs from 40 to 50, ending at the
    // shape's edge.
    float w = static_cast<float>(d.width) - t, h = static_cast<float>(d.height) - t;
    out << "  <ellipse cx=\"" << Num(l.at.x) << "\" cy=\"" << Num(l.at.y) << "\" rx=\"" << Num(w / 2) << "\" ry=\""
        << Num(h / 2) << "\" fill=\"none\" stroke=\"" << Hex(d.fill) << "\" stroke-width=\"" << Num(t) << "\""
        << Opacity("stroke", d.fill.a) << "/>\n";
    return;
  }
  std::string fill = " fill=\"" + Hex(d.fill) + "\"" + Opacity("fill", d.fill.a);
  if (d.outlineWidth <= 0) {
    out << "  " << Painted(geometry, fill) << "\n";
    return;
  }
  // An outline of 3 is stroked 6 wide, and the clip removes the outer 3.
  out << "  <clipPath id=\"c" << id << "\">" << geometry << "</clipPath>\n  "
      << Painted(geometry, fill + " stroke=\"" + Hex(d.outline) + "\"" + Opacity("stroke", d.outline.a) +
                               " stroke-width=\"" + Num(2 * d.outlineWidth) + "\" clip-path=\"url(#c" + id + ")\"")
      << "\n";
}

}  // namespace

std::string IconArt::Svg() const {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Num(size) << "\" height=\"" << Num(size)
      << "\" viewBox=\"0 0 " << Num(size) << " " << Num(size) << "\">\n";
  // SVG paints in document order, so later layers lie over earlier ones.
  for (size_t i = 0; i < layers.size(); ++i) WriteLayer(out, layers[i], i);
  out << "</svg>\n";
  return out.str();
}

}  // namespace platform
