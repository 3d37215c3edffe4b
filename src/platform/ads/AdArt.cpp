// House ads for this game, drawn from plain shapes and words.
#include "platform/ads/AdArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ads/RewardBasedVideoAd.h"

namespace platform {
namespace {

const Color BACKDROP{0, 0, 0, 0.8f};
const Color CARD{0.13f, 0.15f, 0.3f, 1};
const Color STRIP{0.08f, 0.1f, 0.2f, 0.95f};
const Color GOLD{1, 0.8f, 0.2f, 1};
const Color WHITE{1, 1, 1, 1};
const Color BUTTON{0.92f, 0.92f, 0.95f, 1};
const Color DARK{0.1f, 0.1f, 0.12f, 1};
const Color TRACK{0.25f, 0.28f, 0.45f, 1};

void Shape(DrawList& list, const char* sprite, const AdRect& r, Color tint) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Sprite;
  c.sprite = sprite;
  c.center = r.center;
  c.size = r.size;
  c.tint = tint;
  list.commands.push_back(std::move(c));
}

void Words(DrawList& list, const std::string& text, const AdRect& r, float fontSize, Color tint,
           float outline = 0) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = text;
  c.center = r.center;
  c.size = r.size;
  c.fontSize = fontSize;
  c.tint = tint;
  c.outlineWidth = outline;
  list.commands.push_back(std::move(c));
}

// The preferred size, or smaller so the line fits its width (bold glyphs average about 0.55 em;
// the estimate keeps a margin, as the drawing clips nothing).
float FittingSize(const std::string& text, float width, float preferred) {
  float fit = width / (0.58f * static_cast<float>(std::max<size_t>(text.size(), 1)));
  return std::min(preferred, fit);
}

void Card(DrawList& list, const AdLayout& l, const std::string& line) {
  Shape(list, "box", l.screen, BACKDROP);
  // The wide panel has the card's proportions, so its corners stay round and hold the close button.
  Shape(list, "panel", l.card, CARD);
  Words(list, "STRIKEBAR", l.title, 44 * l.unit, GOLD, 3 * l.unit);
  Words(list, line, l.line, FittingSize(line, l.line.size.x, 20 * l.unit), WHITE);
  Shape(list, "roundedBox", l.closeButton, BUTTON);
  Words(list, "X", l.closeButton, l.closeButton.size.y * 0.6f, DARK);
}

}  // namespace

void AdArt::AppendBanner(DrawList& list, const AdRect& strip, float unit) {
  Shape(list, "box", strip, STRIP);
  AdRect tag{{strip.center.x - strip.size.x / 2 + 16 * unit, strip.center.y}, {24 * unit, 16 * unit}};
  Shape(list, "roundedBox", tag, GOLD);
  Words(list, "Ad", tag, 11 * unit, DARK);
  // The line is centred in the room right of the tag.
  float textLeft = tag.center.x + tag.size.x / 2 + 6 * unit;
  float textRight = strip.center.x + strip.size.x / 2 - 6 * unit;
  AdRect words{{(textLeft + textRight) / 2, strip.center.y}, {textRight - textLeft, strip.size.y}};
  const std::string line = "STRIKEBAR  -  Tap. Strike. Win.";
  Words(list, line, words, FittingSize(line, words.size.x, 15 * unit), WHITE);
}

void AdArt::AppendInterstitial(DrawList& list, const AdLayout& l) {
  Card(list, l, "Time the tap. Land the strike. Beat your best.");
}

void AdArt::AppendVideo(DrawList& list, const AdLayout& l, const RewardBasedVideoAd& video) {
  bool done = video.Rewarded();
  int left = static_cast<int>(std::ceil(video.SecondsLeft()));
  Card(list, l, done ? "Reward earned!" : "Reward in " + std::to_string(left) + " s");
  Shape(list, "box", l.progress, TRACK);
  DrawCommand fill;
  fill.sprite = "box";
  fill.center = l.progress.center;
  fill.size = l.progress.size;
  fill.tint = GOLD;
  fill.fill = FillMethod::Horizontal;
  float total = video.Countdown();
  fill.fillAmount = done || total <= 0 ? 1.0f : 1.0f - video.SecondsLeft() / total;
  list.commands.push_back(std::move(fill));
}

}  // namespace platform
