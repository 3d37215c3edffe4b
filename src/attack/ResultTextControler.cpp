// The result feedback's entry point.
#include "attack/ResultTextControler.h"

#include "attack/ResultText.h"

namespace game {

platform::Ref<ResultTextControler> ResultTextControler::instance;

void ResultTextControler::Describe(platform::ClassInfo<ResultTextControler>& c) {
  c.Field("resultText", &ResultTextControler::resultText);
  c.Operation("ShowInfoText", &ResultTextControler::ShowInfoText);
}

void ResultTextControler::ShowInfoText(int32_t) {}
void ResultTextControler::OnCreate() {}

}  // namespace game
