// The single-portrait roster.
#include "menu/CharSelectionControlerOld.h"

#include "ads/AdmobManager.h"
#include "audio/SoundManager.h"
#include "data/DataScript.h"
#include "menu/CharSelectionControler.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using platform::Prefs;

// Shows one fighter at a time and lets the player browse, buy or start the match with it. Unlocks
// use the same per-index keys as the grid roster, so a fighter bought in one is open in the other,
// while the choice goes to "currentPlayer" instead of "indexPlayer". Whatever changes the shown
// fighter or its lock ends in RefreshUnlockButton, which turns the single button into either a
// price tag or a name plate.
platform::Ref<CharSelectionControlerOld> CharSelectionControlerOld::instance;

void CharSelectionControlerOld::Describe(platform::ClassInfo<CharSelectionControlerOld>& c) {
  c.Field("icons", &CharSelectionControlerOld::icons);
  c.Field("sprite", &CharSelectionControlerOld::sprite);
  c.Field("currentIndex", &CharSelectionControlerOld::currentIndex);
  c.Field("unlockBtn", &CharSelectionControlerOld::unlockBtn);
  c.Operation("Next", &CharSelectionControlerOld::Next);
  c.Operation("Back", &CharSelectionControlerOld::Back);
  c.Operation("UnlockBtnClick", &CharSelectionControlerOld::UnlockBtnClick);
  c.Operation("Play", &CharSelectionControlerOld::Play);
  c.Operation("UnlockAllChar", &CharSelectionControlerOld::UnlockAllChar);
}

void CharSelectionControlerOld::OnCreate() { instance = this; }

void CharSelectionControlerOld::OnFirstFrame() {
  currentIndex = Prefs::GetInt("currentPlayer");
  // Has to come before RefreshUnlockButton, which reads these keys; on a fresh install the free
  // fighters would otherwise show a price.
  CharSelectionControler::WriteFirstUnlockKeys();
  Prefs::Save();
  ShowPortrait();
  RefreshUnlockButton();
}

// Names cover indexes 0 to 20, from "Kai" to "Titan"; any other index gets the neutral "Fighter".
std::string CharSelectionControlerOld::DisplayName(int32_t index) {
  static const char* const names[] = {"Kai",  "Ryn",  "Bolt", "Zane", "Mei",   "Tetsu",   "Hiro",
                                      "Luna", "Rex",  "Vega", "Kira", "Gale",  "Sora",    "Nyx",
                                      "Drake", "Rook", "Aria", "Oni", "Tempest", "Suki", "Titan"};
  if (index < 0 || index > 20) return "Fighter";
  return names[index];
}

bool CharSelectionControlerOld::HasUnlock(int32_t index) { return Prefs::GetInt(std::to_string(index)) == 1; }

void CharSelectionControlerOld::Next() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
  if (RosterSize() == 0) return;
  // Wraps to the first fighter after the last. Only the view moves, so a locked fighter can be
  // browsed too.
  currentIndex = currentIndex + 1 >= RosterSize() ? 0 : currentIndex + 1;
  ShowPortrait();
  RefreshUnlockButton();
}

void CharSelectionControlerOld::Back() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeClickSound();
  if (RosterSize() == 0) return;
  // From index 0 this goes to the last icon, for example 20 when there are 21.
  currentIndex = currentIndex - 1 < 0 ? RosterSize() - 1 : currentIndex - 1;
  ShowPortrait();
  RefreshUnlockButton();
}

// Buys the fighter on show. An already open fighter is not tested for here; RefreshUnlockButton
// keeps the button from being pressed in that case. Without a data store or enough coins the click
// ends before any sound or change.
void CharSelectionControlerOld::UnlockBtnClick() {
  DataScript* data = DataScript::Instance.Get();
  if (!data || data->GetCoin() < PRICE) return;
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->MakeCongratulationSound();
  platform::PrefsScope oneSave;  // the fighter and its price together
  Prefs::SetInt(std::to_string(currentIndex), 1);
  Prefs::Save();
  data->AddCoin(-PRICE);
  RefreshUnlockButton();
}

// A locked fighter only gives the click sound, and neither the stored choice nor the scene
// changes.
void CharSelectionControlerOld::Play() {
  SoundManager* sound = SoundManager::Instance.Get();
  if (!HasUnlock(currentIndex)) {
    if (sound) sound->MakeClickSound();
    return;
  }
  if (sound) sound->MakePlaySound();
  Prefs::SetInt("currentPlayer", currentIndex);
  // The choice is saved before the scene load is requested, so the next scene can read it from
  // "currentPlayer".
  Prefs::Save();
  platform::SceneManager::LoadScene(1);
  if (AdmobManager* ads = AdmobManager::Instance.Get()) ads->ShowBanner();
}

// Writes the keys directly, so the shown fighter, the stored choice and the coins stay as they
// are.
void CharSelectionControlerOld::UnlockAllChar() {
  for (int32_t i = 0; i < RosterSize(); ++i) Prefs::SetInt(std::to_string(i), 1);
  Prefs::Save();
  RefreshUnlockButton();
}

void CharSelectionControlerOld::ShowPortrait() {
  platform::Image* portrait = sprite.Get();
  // The index loaded from preferences is not corrected at start, so this range check keeps a stale
  // one from reading outside icons; the portrait then stays unchanged.
  if (portrait && currentIndex >= 0 && currentIndex < RosterSize())
    portrait->SetSprite(icons[static_cast<size_t>(currentIndex)].name);
}

// For fighter 3, a locked state gives an active button reading "1", and an unlocked one a disabled
// button reading "Zane".
void CharSelectionControlerOld::RefreshUnlockButton() {
  platform::Button* button = unlockBtn.Get();
  if (!button) return;
  bool unlocked = HasUnlock(currentIndex);
  button->SetInteractable(!unlocked);
  if (auto* caption = button->Object().GetComponentInChildren<platform::Text>(true))
    caption->SetText(unlocked ? DisplayName(currentIndex) : std::to_string(PRICE));
}

}  // namespace game
