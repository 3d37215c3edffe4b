// The failed-save notice, in the look of the match's HUD: a dark pill, an amber mark, white text.
#include "platform/ui/SaveNotice.h"

#include <algorithm>
#include <string>

#include "platform/ads/AdLayout.h"
#include "platform/ads/AdSystem.h"
#include "platform/prefs/Prefs.h"

namespace platform {
namespace {

const Color PILL{0.08f, 0.05f, 0.13f, 0.88f};  // the HUD's pills
const Color AMBER{1, 0.75f, 0.15f, 1};
const Color DARK{0.12f, 0.05f, 0, 1};
const Color WHITE{1, 1, 1, 1};

void Add(DrawList& list, DrawCommand::Kind kind, const std::string& what, Vec2 center, Vec2 size,
         Color tint) {
  DrawCommand c;
  c.kind = kind;
  (kind == DrawCommand::Kind::Text ? c.text : c.sprite) = what;
  c.center = center;
  c.size = size;
  c.tint = tint;
  list.commands.push_back(std::move(c));
}

// The corner's height, or just above a banner at the bottom that would cover the notice's left end.
float BottomOf(const DrawList& list, float left, float margin) {
  AdSystem* ads = AdSystem::Current();
  if (!ads || !ads->AnyBannerVisible()) return margin;
  AdRect strip = AdLayout::For(list.width, list.height).Banner(AdPosition::Bottom);
  if (left >= strip.center.x + strip.size.x / 2) return margin;
  return strip.center.y + strip.size.y / 2 + margin;
}

}  // namespace

void SaveNotice::AppendDrawCommands(DrawList& list) {
  if (Prefs::Current().LastSaveReachedDisk()) return;
  // Laid out for 720 pixels of height and scaled with it, but never wider than the screen.
  constexpr float WIDTH = 350, HEIGHT = 40, MARGIN = 14;
  float unit = std::min(static_cast<float>(list.height) / 720.0f,
                        static_cast<float>(list.width) / (WIDTH + 2 * MARGIN));
  Vec2 size{WIDTH * unit, HEIGHT * unit};
  float margin = MARGIN * unit;
  float left = static_cast<float>(list.width) - margin - size.x;
  Vec2 center{left + size.x / 2, BottomOf(list, left, margin) + size.y / 2};
  Add(list, DrawCommand::Kind::Sprite, "uiPill", center, size, PILL);

  Vec2 mark{center.x - size.x / 2 + size.y / 2, center.y};
  Add(list, DrawCommand::Kind::Sprite, "circle", mark, {size.y * 0.7f, size.y * 0.7f}, AMBER);
  Add(list, DrawCommand::Kind::Text, "!", mark, {size.y * 0.7f, size.y * 0.7f}, DARK);
  list.commands.back().fontSize = 22 * unit;

  float textLeft = mark.x + size.y * 0.55f;
  float textRight = center.x + size.x / 2 - size.y * 0.4f;
  Add(list, DrawCommand::Kind::Text, TEXT, {(textLeft + textRight) / 2, center.y}, {textRight - textLeft, size.y},
      WHITE);
  list.commands.back().fontSize = 18 * unit;
  list.commands.back().outlineWidth = 2 * unit;
}

}  // namespace platform
