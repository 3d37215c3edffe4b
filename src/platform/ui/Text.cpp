// Text widgets as text commands.
#include "platform/ui/Text.h"

#include <algorithm>

namespace platform {

void Text::Describe(ClassInfo<Text>& c) {
  c.Base<UiGraphic>();
  c.Field("text", &Text::text);
  c.Field("fontSize", &Text::fontSize);
  c.Field("align", &Text::align);
  c.Field("outlineColor", &Text::outlineColor);
  c.Field("outlineWidth", &Text::outlineWidth);
  c.Field("wrap", &Text::wrap);
  c.Operation("SetText", &Text::SetText);
}

// The floor uses the screen's unit, not the text's, so a portrait scale cannot shrink text below
// it: fontSize 30 with text 0.5 and screen 1 gives max(15, 24) = 24.
float Text::PixelSize(Units units) const { return std::max(fontSize * units.text, MIN_FONT * units.screen); }

void Text::AppendCommand(const Rect& rect, float rotation, Units units, DrawList& list) const {
  if (text.empty()) return;
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Text;
  cmd.center = rect.Center();
  cmd.size = rect.Size();
  cmd.rotation = rotation;
  cmd.tint = ShownColor();
  cmd.text = text;
  cmd.fontSize = PixelSize(units);
  cmd.align = align;
  cmd.outlineColor = outlineColor;
  // The tint's alpha already includes the widget tint; at 0.5, an opaque outline is drawn at 0.5
  // as well.
  cmd.outlineColor.a *= cmd.tint.a;  // fades take the outline along
  cmd.outlineWidth = outlineWidth * units.text;
  // Wraps at the rectangle's width in pixels; otherwise wrapWidth keeps the command's default.
  if (wrap) cmd.wrapWidth = rect.Size().x;
  list.commands.push_back(std::move(cmd));
}

}  // namespace platform
