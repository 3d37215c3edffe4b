// The stored total, following the coin-change event.
#include "data/UICoin.h"

#include <string>

#include "data/DataScript.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace game {

// Prints the coin total into a text, reading it once and then letting the data store push each
// change.
void UICoin::Describe(platform::ClassInfo<UICoin>& c) {
  c.Field("text", &UICoin::text);
  c.Operation("UpdateCoin", &UICoin::UpdateCoin);
}

void UICoin::UpdateCoin(int32_t newCoin) {
  if (platform::Text* t = text.Get()) t->SetText(std::to_string(newCoin));
}

void UICoin::OnFirstFrame() {
  DataScript* data = DataScript::Instance.Get();
  if (!data) {
    platform::Log::Warning("UICoin: no data store; the coin display stays as it is");
    return;
  }
  // The event reports only later changes, so the starting total is fetched here.
  UpdateCoin(data->GetCoin());
  data->ProcessOnCoinChange.Add(this, &UICoin::UpdateCoin);
}

void UICoin::OnDestroyed() {
  platform::Log::Debug("Remove delegate");
  // The store outlives this display, so a subscription left behind would call a destroyed object.
  if (DataScript* data = DataScript::Instance.Get()) data->ProcessOnCoinChange.Remove(this, &UICoin::UpdateCoin);
}

}  // namespace game
