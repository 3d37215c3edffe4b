// The result word picture.
#include "attack/ResultText.h"

namespace game {

void ResultText::Describe(platform::ClassInfo<ResultText>& c) {
  c.Base<MyGameObject>();
  c.Field("textSprite", &ResultText::textSprite);
  c.Operation("SetText", &ResultText::SetText);
}

void ResultText::SetText(int32_t) {}
void ResultText::OnFirstFrame() {}

}  // namespace game
