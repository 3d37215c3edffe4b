// A fighter button of the roster.
#include "menu/CharButton.h"

#include <string>

#include "audio/SoundManager.h"
#include "data/DataScript.h"
#include "data/FighterRoster.h"
#include "menu/CharSelectionControler.h"
#include "menu/MenuControler.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// Drives one card of the fighter grid, with the roster singleton holding the rules and the stored
// state. On its first frame the card fills in name, special and price from its index, then lights
// or dims itself. A tap asks the roster whether the fighter is open or affordable, and from that
// selects it, buys it or reports the missing coins. The roster calls back into SwitchOn and
// SWitchOff when the selection moves, so the highlight follows the roster's choice.
void CharButton::Describe(platform::ClassInfo<CharButton>& c) {
  c.Field("indexOfChar", &CharButton::indexOfChar);
  c.Field("backgroundImg", &CharButton::backgroundImg);
  c.Field("charIcon", &CharButton::charIcon);
  c.Field("priceInfo", &CharButton::priceInfo);
  c.Field("lockBtn", &CharButton::lockBtn);
  c.Field("nameInfo", &CharButton::nameInfo);
  c.Field("specialInfo", &CharButton::specialInfo);
  c.Operation("SwitchOn", &CharButton::SwitchOn);
  c.Operation("SWitchOff", &CharButton::SWitchOff);
  c.Operation("Click", &CharButton::Click);
}

// Needs the roster's own OnFirstFrame to have run: that one publishes the instance, assigns
// indexOfChar and settles currentIndex, all of which are read here.
void CharButton::OnFirstFrame() {
  CharSelectionControler* roster = CharSelectionControler::instance.Get();
  if (!roster) {
    platform::Log::Warning("CharButton " + GetObject().Path() + ": no roster; the button keeps its scene look");
    return;
  }
  FighterInfo fighter = FighterRoster::At(indexOfChar);
  if (platform::Text* name = nameInfo.Get()) name->SetText(fighter.name);
  if (platform::Text* special = specialInfo.Get()) special->SetText(fighter.special);
  if (roster->HasUnlock(indexOfChar)) {
    if (platform::SceneObject* lock = lockBtn.Get()) lock->SetActive(false);
  } else if (platform::Text* price = priceInfo.Get()) {
    price->SetText(std::to_string(CharSelectionControler::GetCharPrice(indexOfChar)));
  }
  // Compares with the roster's corrected index, so with a stored -1 the card of fighter 0 is lit.
  if (indexOfChar == roster->currentIndex) SwitchOn();
  else SWitchOff();
}

void CharButton::SetBackgroundAlpha(float alpha) {
  if (platform::Image* img = backgroundImg.Get()) img->color.a = alpha;
}

void CharButton::SwitchOn() { SetBackgroundAlpha(1.0f); }

void CharButton::SWitchOff() { SetBackgroundAlpha(0.45f); }

// With fighter 3 locked at 300 coins, a balance of 300 buys it, while 299 ends in the alert.
void CharButton::Click() {
  CharSelectionControler* roster = CharSelectionControler::instance.Get();
  SoundManager* sound = SoundManager::Instance.Get();
  if (!roster) return;
  if (roster->HasUnlock(indexOfChar)) {
    roster->SelectChar(indexOfChar);
    if (sound) sound->MakeClickSound();
  } else if (roster->CanUnlock(indexOfChar)) {
    // The fighter and its price reach the disk together.
    platform::PrefsScope oneSave;
    SwitchOn();
    // Also selects the fighter, which dims the card selected before, but takes no coins; the price
    // is charged separately below.
    roster->UnlockChar(indexOfChar);
    if (platform::SceneObject* lock = lockBtn.Get()) lock->SetActive(false);
    if (sound) sound->MakeCongratulationSound();
    if (DataScript* data = DataScript::Instance.Get()) data->AddCoin(-CharSelectionControler::GetCharPrice(indexOfChar));
  } else {
    if (MenuControler* menu = MenuControler::instance.Get()) menu->ShowNotEnoughCoins(indexOfChar);
    if (sound) sound->MakeClickSound();
  }
}

}  // namespace game
