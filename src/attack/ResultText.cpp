// The result word picture.
#include "attack/ResultText.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

void ResultText::Describe(platform::ClassInfo<ResultText>& c) {
  c.Base<MyGameObject>();
  c.Field("textSprite", &ResultText::textSprite);
  c.Operation("SetText", &ResultText::SetText);
}

void ResultText::SetText(int32_t code) {
  // A result object the scene switched off before its first frame has not looked its renderer
  // up yet; it does so here instead of failing the first result.
  if (!sprite) sprite = GetComponent<platform::SpriteRenderer>();
  if (!sprite) {
    platform::Log::Error("ResultText on " + GetObject().Path() + ": no SpriteRenderer to show result " +
                         std::to_string(code));
    return;
  }
  if (code < 0 || static_cast<size_t>(code) >= textSprite.size()) {
    platform::Log::Error("ResultText on " + GetObject().Path() + ": textSprite has no picture for result " +
                         std::to_string(code));
    return;
  }
  sprite->SetSprite(textSprite[static_cast<size_t>(code)]);
}

void ResultText::OnFirstFrame() { sprite = GetComponent<platform::SpriteRenderer>(); }

}  // namespace game
