// The ads-off switch of the coin shop.
#include "menu/NoAdsButton.h"

#include "ads/AdmobManager.h"
#include "audio/SoundManager.h"
#include "data/DataScript.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

// Records the ads-off choice in the data store, removes the current banner and shows the result on
// the button. ShowState runs on enabling and after a tap, so both paths read the stored state.
void NoAdsButton::Describe(platform::ClassInfo<NoAdsButton>& c) {
  c.Field("label", &NoAdsButton::label);
  c.Operation("BuyRemoveAds", &NoAdsButton::BuyRemoveAds);
}

void NoAdsButton::OnEnable() { ShowState(); }

void NoAdsButton::BuyRemoveAds() {
  SoundManager::PlayClick();
  DataScript* store = DataScript::Instance.Get();
  if (!store) {
    platform::Log::Warning("NoAdsButton: no data store; ads stay on");
    return;
  }
  // A repeated call skips the store but still clears the banner and refreshes the label.
  if (!store->HasBuyRemoveAds()) {
    store->BuyRemoveAds();
    platform::Log::Info("ads switched off");
  }
  // The banner on screen goes now, not at the next scene.
  if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->DestroyBanner();
  ShowState();
}

void NoAdsButton::ShowState() {
  DataScript* store = DataScript::Instance.Get();
  bool off = store && store->HasBuyRemoveAds();
  // While ads are on, the label and button keep their scene settings.
  if (!off) return;
  if (platform::Text* t = label.Get()) t->SetText(OFF_LABEL);
  if (auto* button = GetComponent<platform::Button>()) button->SetInteractable(false);
}

}  // namespace game
