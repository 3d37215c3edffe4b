// The roster's set-up, prices, unlocking and selection.
#include "menu/CharSelectionControler.h"

#include <string>

#include "ads/AdmobManager.h"
#include "audio/SoundManager.h"
#include "data/DataScript.h"
#include "data/FighterRoster.h"
#include "data/UiRefs.h"
#include "menu/CharButton.h"
#include "menu/MenuControler.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using platform::Prefs;

// Keeps the roster's state in preferences: one key per fighter, named by its index, holds 1 when
// unlocked, and "indexPlayer" holds the fighter chosen for the match. The first frame repairs the
// index, writes absent keys and numbers the cards, after which taps on the cards arrive through
// HasUnlock, CanUnlock, UnlockChar and SelectChar. Next and Back browse by moving currentIndex
// without storing it, so the fighter shown can differ from the one stored. The size of the icons
// list sets the range for browsing and display.
platform::Ref<CharSelectionControler> CharSelectionControler::instance;

void CharSelectionControler::Describe(platform::ClassInfo<CharSelectionControler>& c) {
  c.Field("icons", &CharSelectionControler::icons);
  c.Field("sprite", &CharSelectionControler::sprite);
  c.Field("currentIndex", &CharSelectionControler::currentIndex);
  c.Field("charButtons", &CharSelectionControler::charButtons);
  c.Field("currentSelectedButton", &CharSelectionControler::currentSelectedButton);
  c.Field("alertPanel", &CharSelectionControler::alertPanel);
  c.Field("isUnlockAll", &CharSelectionControler::isUnlockAll);
  c.Field("nameText", &CharSelectionControler::nameText);
  c.Field("specialText", &CharSelectionControler::specialText);
  c.Field("costText", &CharSelectionControler::costText);
  c.Operation("UnlockChar", &CharSelectionControler::UnlockChar);
  c.Operation("SelectChar", &CharSelectionControler::SelectChar);
  c.Operation("SelectButtonClick", &CharSelectionControler::SelectButtonClick);
  c.Operation("Next", &CharSelectionControler::Next);
  c.Operation("Back", &CharSelectionControler::Back);
  c.Operation("UnlockAllChar", &CharSelectionControler::UnlockAllChar);
  c.Operation("ShowAlertPanel", &CharSelectionControler::ShowAlertPanel);
  c.Operation("TryChar", &CharSelectionControler::TryChar);
}

// Only absent keys are written, so a fighter bought earlier keeps its 1 at later starts. Indexes
// from 16 up get no key here; theirs appears when they are unlocked.
void CharSelectionControler::WriteFirstUnlockKeys() {
  for (int i = 0; i <= 15; ++i) {
    std::string key = std::to_string(i);
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, i <= 2 ? 1 : 0);
  }
}

void CharSelectionControler::OnFirstFrame() {
  instance = this;
  if (!Prefs::HasKey("indexPlayer")) Prefs::SetInt("indexPlayer", -1);
  currentIndex = Prefs::GetInt("indexPlayer");
  // Before any choice the match plays the first fighter, so that is the one framed; the stored
  // -1 stays until the player chooses.
  if (currentIndex < 0 || currentIndex >= RosterSize()) currentIndex = 0;
  // Set directly instead of through SelectChar, which would overwrite the stored -1. The card
  // lights itself in its own first frame.
  if (CharButton* b = ButtonAt(currentIndex)) currentSelectedButton = b;
  WriteFirstUnlockKeys();
  Prefs::Save();
  for (int32_t i = 0; i < RosterSize(); ++i) {
    CharButton* b = ButtonAt(i);
    if (!b) continue;
    if (platform::Image* icon = b->charIcon.Get()) icon->SetSprite(icons[static_cast<size_t>(i)].name);
    // The position in charButtons replaces the index set in the scene, so that list must keep the
    // order of icons, the price table and FighterRoster.
    b->indexOfChar = i;
  }
  ShowPortrait();
}

void CharSelectionControler::OnEnable() {
  if (MenuControler* menu = MenuControler::instance.Get()) menu->canExit = false;
}

void CharSelectionControler::OnFrame() {
  platform::Text* cost = costText.Get();
  if (!cost || currentIndex < 0 || currentIndex >= RosterSize()) return;
  std::string line = CostLine(currentIndex);
  // The comparison leaves an unchanged line alone instead of setting it again each frame.
  if (cost->text != line) cost->SetText(line);
}

// A missing data store counts as 0 coins. At a price of 300, a balance of 120 leaves 180 missing;
// a balance of 300 leaves 0, which already gives the invitation to buy.
std::string CharSelectionControler::CostLine(int32_t index) {
  if (HasUnlock(index)) return "Ready to fight";
  DataScript* data = DataScript::Instance.Get();
  int32_t price = GetCharPrice(index);
  int32_t missing = price - (data ? data->GetCoin() : 0);
  std::string head = std::to_string(price) + " coins: ";
  return missing > 0 ? head + std::to_string(missing) + " missing" : head + "tap the card to buy";
}

void CharSelectionControler::OnDisable() {
  if (MenuControler* menu = MenuControler::instance.Get()) menu->canExit = true;
}

// Gives null for an index outside charButtons as well as for an empty reference. The list may be
// shorter than icons, so callers have to check.
CharButton* CharSelectionControler::ButtonAt(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(charButtons.size())) return nullptr;
  return charButtons[static_cast<size_t>(index)].Get();
}

// With isUnlockAll set, every fighter counts as open although no key is written, and a tap then
// selects instead of buying.
bool CharSelectionControler::HasUnlock(int32_t index) {
  return isUnlockAll || Prefs::GetInt(std::to_string(index)) == 1;
}

// The table covers indexes 0 to 20: 3 costs 300, 19 costs 1500 and 20 costs 2000. Any other index
// gets the top price instead of reading past the table.
int32_t CharSelectionControler::GetCharPrice(int32_t indexOfChar) {
  static const int32_t prices[] = {0,    0,    0,    300,  300,  300,  500,  500,  500,  700, 700,
                                   700,  1000, 1000, 1000, 1300, 1300, 1300, 1500, 1500, 2000};
  if (indexOfChar < 0 || indexOfChar > 20) return 2000;
  return prices[indexOfChar];
}

bool CharSelectionControler::CanUnlock(int32_t indexOfChar) {
  DataScript* data = DataScript::Instance.Get();
  return data && data->GetCoin() >= GetCharPrice(indexOfChar);
}

// Charges nothing; the caller takes the coins. The new fighter also becomes the selected one.
void CharSelectionControler::UnlockChar(int32_t index) {
  currentIndex = index;
  // Holds the unlock key and the selection that SelectChar writes next, so both go out in one
  // save.
  platform::PrefsScope oneSave;
  Prefs::SetInt(std::to_string(index), 1);
  Prefs::Save();
  SelectChar(currentIndex);
}

// Does not check the lock, so callers must do that first. The old card is dimmed before the new
// one is lit; in the other order, choosing the same fighter again would leave its card dim.
void CharSelectionControler::SelectChar(int32_t indexOfChar) {
  if (CharButton* old = currentSelectedButton.Get()) old->SWitchOff();
  currentIndex = indexOfChar;
  CharButton* button = ButtonAt(indexOfChar);
  currentSelectedButton = button;
  if (button) button->SwitchOn();
  Prefs::SetInt("indexPlayer", currentIndex);
  Prefs::Save();
  ShowPortrait();
}

void CharSelectionControler::SelectButtonClick(int32_t i) {
  if (!HasUnlock(i)) {
    platform::Log::Info("Chua unlock");
    return;
  }
  currentIndex = i;
}

void CharSelectionControler::Next() {
  SoundManager::PlayClick();
  if (RosterSize() == 0) return;
  // Wraps past the end: with 21 icons, 20 goes to 0. The highlight and "indexPlayer" stay as they
  // were.
  currentIndex = currentIndex + 1 >= RosterSize() ? 0 : currentIndex + 1;
  ShowPortrait();
}

void CharSelectionControler::Back() {
  SoundManager::PlayClick();
  if (RosterSize() == 0) return;
  // Wraps the other way: with 21 icons, 0 goes to 20.
  currentIndex = currentIndex - 1 < 0 ? RosterSize() - 1 : currentIndex - 1;
  ShowPortrait();
}

void CharSelectionControler::UnlockAllChar() {
  platform::PrefsScope oneSave;
  // Each pass selects its fighter too, so the last one ends up selected and stored; the scope
  // around the loop merges the saves.
  for (int32_t i = 0; i < RosterSize(); ++i) UnlockChar(i);
}

void CharSelectionControler::ShowAlertPanel() {
  if (platform::SceneObject* panel = alertPanel.Get()) panel->SetActive(true);
}

void CharSelectionControler::TryChar() {
  SoundManager::PlayClick();
  AdmobManager* ads = AdmobManager::Instance.Get();
  if (!ads || !ads->HasLoadVideo()) return;
  // Set before the video starts, so it runs under the try mode and not under one left by an
  // earlier offer.
  ads->currentRewardVideoMode = AdmobManager::MODE_TRY_CHAR;
  ads->ShowRewardVideo();
}

void CharSelectionControler::ShowPortrait() {
  // Also covers an empty icons list, where the first frame leaves currentIndex at 0 with nothing
  // to show.
  if (currentIndex < 0 || currentIndex >= RosterSize()) return;
  if (platform::Image* portrait = sprite.Get()) portrait->SetSprite(icons[static_cast<size_t>(currentIndex)].name);
  FighterInfo fighter = FighterRoster::At(currentIndex);
  SetText(nameText, fighter.name);
  SetText(specialText, std::string("Special: ") + fighter.special);
  SetText(costText, CostLine(currentIndex));
}

}  // namespace game
