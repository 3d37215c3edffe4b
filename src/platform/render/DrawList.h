// What one frame draws, in order, in screen pixels (origin bottom-left, y up): built by the
// render and UI systems from the scene, consumed by a drawing backend. Keeping this flat list
// between the two lets every drawing rule be tested headless.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };
enum class BlendMode { Alpha, Additive };

struct DrawCommand {
  enum class Kind { Sprite, Text };
  Kind kind = Kind::Sprite;

  // Destination quad: centre, size and rotation (degrees, counter-clockwise) in pixels. A flipped
  // sprite is mirrored within its quad first, then turned.
  Vec2 center;
  Vec2 size;
  float rotation = 0;
  bool flipX = false;
  bool flipY = false;
  Color tint;  // multiplies the sprite's colours; alpha included
  BlendMode blend = BlendMode::Alpha;

  // Sprite: a catalogue name (empty: a plain rectangle of the tint, as UI panels use); partial
  // fill for UI images (amount 0..1; origin 0 = left/bottom, 1 = right/top; radial fills start
  // at the top and run clockwise).
  std::string sprite;
  int32_t spriteIndex = -1;  // the same sprite in the global catalogue, when known: no lookup by name
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  int fillOrigin = 0;

  // Text: drawn inside the quad with this pixel height, alignment and outline.
  std::string text;
  float fontSize = 32;
  TextAlign align = TextAlign::Center;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  float wrapWidth = 0;  // pixels a line may take before it breaks at a space; 0: only at line breaks

  bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
  Color clearColor{0.1f, 0.1f, 0.15f, 1};
  int width = 1280, height = 720;
  std::vector<DrawCommand> commands;
  void Clear() { commands.clear(); }
};

// A drawing backend turns a DrawList into pixels. A backend must provide: Present (draw the
// list to its target), Screenshot (write the last presented frame as PNG; false with a log
// line on failure), and the sprite set it was given at start (see SpriteCatalogue).
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void Present(const DrawList& list) = 0;
  virtual bool Screenshot(const std::string& pngPath) = 0;
};

}  // namespace platform
