// How one sprite of the catalogue is made: a generated shape or a word picture. Plain data,
// filled in completely by the catalogue (every default already applied), rasterised by a backend.
#pragma once

#include <string>

#include "platform/core/Math.h"

namespace platform {

// Geometry of each shape inside its width x height picture (y up, centre (w/2, h/2)):
//   Circle     ellipse touching the four edges
//   Box        the whole rectangle
//   Rect       the whole rectangle in the fill colour, drawn as a plain filled quad with hard
//              edges (never filtered against its picture's margin), wherever it lands
//   RoundedBox rectangle with corners of cornerRadius pixels
//   Capsule    rectangle whose short sides are half circles (radius min(w, h) / 2)
//   Ring       the Circle's outline, thickness pixels wide, inside the edge
//   Triangle   apex at the top centre, base along the bottom edge
//   Star       `points` spikes, first spike straight up; inner radius innerRadius x outer
//   Burst      as Star with many short spikes (an impact flash)
//   Glow       Circle whose alpha falls from the fill's alpha at the centre to 0 at the edge,
//              as (1 - d)^2 with d the distance from the centre, 1 at the edge
//   Arrow      pointing right: shaft 40 % of the height tall over the left 55 % of the width,
//              head a triangle over the right 45 % with the full height
//   Gradient   the whole rectangle, `fill` at the top edge blending linearly to `fill2` at the bottom
//   Diamond    rhombus through the midpoints of the four edges
//   Cross      an X of two bars thickness pixels wide from corner to corner
//   Check      a tick mark, thickness pixels wide: from (0.1w, 0.5h) down to (0.4w, 0.15h), up to (0.9w, 0.85h)
//   Word       `text` in DejaVu Sans Bold at fontSize pixels with the outline; centred in the
//              picture and shrunk (never stretched) if it does not fit
//   Puppet     an object template's sprites in one pose (`state` of its clip at time 0), kept
//              as the list of its parts and drawn part by part (see PuppetPictures); width x
//              height is the frame the puppet is fitted into
// Shapes are anti-aliased. The outline (outlineWidth > 0) is drawn inside the shape's edge in
// the outline colour; the shape is filled with `fill` inside it.
enum class SpriteShape {
  Circle, Box, RoundedBox, Capsule, Ring, Triangle, Star, Burst, Glow, Arrow, Gradient,
  Diamond, Cross, Check, Word, Puppet, Rect
};

struct SpriteDesc {
  std::string name;
  SpriteShape shape = SpriteShape::Box;
  int width = 64, height = 64;  // pixels of the generated picture
  Color fill{1, 1, 1, 1};
  Color fill2{1, 1, 1, 1};       // Gradient: the bottom colour
  Color outline{0, 0, 0, 1};
  float outlineWidth = 0;        // pixels; 0 draws no outline
  float cornerRadius = 0;        // RoundedBox, pixels
  float thickness = 0;           // Ring, Cross, Check: stroke width in pixels
  int points = 5;                // Star, Burst
  float innerRadius = 0.5f;      // Star, Burst: inner radius as a fraction of the outer
  float pixelsPerUnit = 100;     // picture pixels per world unit, for world sprites
  Vec2 pivot{0.5f, 0.5f};        // the point placed at the object's position, 0..1 of the picture
  std::string text;              // Word
  float fontSize = 96;           // Word, pixels
  std::string puppetTemplate;    // Puppet: the template's name ("fighters/Kai")
  std::string puppetState;       // Puppet: the clip state that poses it; empty: the stored pose

  Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

const char* SpriteShapeName(SpriteShape shape);  // the "kind" word of the catalogue file

}  // namespace platform
