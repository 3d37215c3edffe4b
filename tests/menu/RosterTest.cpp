// The roster in the shipped menu: the first start's locks and prices, buying with exactly enough
// or one coin short, the highlight, browsing, the try video, unlock-all, and the older
// single-portrait roster.
#include <gtest/gtest.h>

#include <string>

#include "data/FighterRoster.h"
#include "menu/CharButton.h"
#include "menu/CharSelectionControler.h"
#include "menu/CharSelectionControlerOld.h"
#include "menu/MenuWorld.h"
#include "menu/SelectedCharIcon.h"

namespace {

using game::CharSelectionControler;
using platform::Prefs;

// Each test seeds the stored coins and choice, loads the menu, and then acts through taps or by
// calling the roster directly. Results are read from three places that must agree: the widgets,
// the roster's currentIndex and the preferences. The browsing position and the stored choice are
// separate, and several tests exist to show that one can move without the other. Preferences
// outlive a reload of the menu, which is how a later visit is played within one test.
struct RosterTest : test::MenuWorld {
  static std::string Cell(int i) { return "Canvas/SelectCharPanel/Card/Grid/Char" + std::to_string(i); }
  // A card's alpha is its highlight: 1.0 for the framed fighter, 0.45 for the others.
  float Alpha(int i) { return Get<platform::Image>(Cell(i))->color.a; }
  // Stores the coins before the scene loads, so the menu starts with them. Calling it again
  // reloads the menu and overwrites the coins but keeps unlocks and the choice.
  void OpenRoster(int coins) {
    Prefs::SetInt("Coin", coins);
    OpenMenu();
    TapOn("Canvas/BtnGroup/RosterButton");
  }
  // Looked up on every call, since OpenRoster reloads the scene and a kept reference could point
  // at the previous roster.
  CharSelectionControler& Roster() { return *CharSelectionControler::instance.Get(); }
  static game::AdmobManager& AdmobManager() { return *game::AdmobManager::Instance.Get(); }
  // The shipped roster's portraits, for a roster built in code.
  std::vector<platform::SpriteName> Roster0Icons() {
    // Reads a widget of the menu scene, so OpenMenu must have run first.
    return Get<game::SelectedCharIcon>("Canvas/BtnGroup/RosterButton/Portrait")->charSprites;
  }
};

TEST_F(RosterTest, FirstStartLocksPricesAndFramesTheFirstFighter) {
  OpenRoster(0);
  // -1 means nothing chosen yet, which keeps it apart from 0, the first fighter's index.
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), -1);
  EXPECT_EQ(Get<platform::Image>("Canvas/BtnGroup/RosterButton/Portrait")->sprite.name, "portraitKai")
      << "the icon keeps its scene picture";
  // Indexes 0 to 2 are free, which is why the locks below are expected only for i > 2.
  const int prices[21] = {0, 0, 0, 300, 300, 300, 500, 500, 500, 700, 700, 700, 1000, 1000, 1000, 1300, 1300, 1300,
                          1500, 1500, 2000};
  for (int i = 0; i < 21; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CharSelectionControler::GetCharPrice(i), prices[i]);
    EXPECT_EQ(Shown(Cell(i) + "/Lock"), i > 2);
    if (i > 2) {
      EXPECT_EQ(TextOf(Cell(i) + "/Lock/Price"), std::to_string(prices[i]));
    }
    EXPECT_FLOAT_EQ(Alpha(i), i == 0 ? 1.0f : 0.45f);
    EXPECT_EQ(Get<platform::Image>(Cell(i) + "/Icon")->sprite.name, Roster().icons[static_cast<size_t>(i)].name);
  }
  // An index just outside 0 to 20 on either side gets the top price, so a bad index never looks
  // free.
  EXPECT_EQ(CharSelectionControler::GetCharPrice(-1), 2000);
  EXPECT_EQ(CharSelectionControler::GetCharPrice(21), 2000);
  EXPECT_FALSE(Prefs::HasKey("16"));
  EXPECT_FALSE(Roster().HasUnlock(16));
}

TEST_F(RosterTest, TheFirstOpeningFramesTheFighterThatWillPlay) {
  // Nothing chosen yet plays the first fighter, which the menu's portrait already shows.
  struct Case { int stored; int framed; };
  for (Case c : {Case{-1, 0}, Case{0, 0}, Case{3, 3}, Case{20, 20}}) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    // Clears the choice and unlock flag that the previous case stored.
    Prefs::DeleteAll();
    if (c.stored >= 0) {
      Prefs::SetInt("indexPlayer", c.stored);
      // Marks the fighter as owned, so the stored choice is one the player could have made.
      Prefs::SetInt(std::to_string(c.stored), 1);
    }
    OpenRoster(0);
    for (int i = 0; i < 21; ++i) EXPECT_FLOAT_EQ(Alpha(i), i == c.framed ? 1.0f : 0.45f) << "cell " << i;
    EXPECT_EQ(Prefs::GetInt("indexPlayer"), c.stored) << "opening stores no choice";
  }
}

TEST_F(RosterTest, OneCoinShortShowsTheAlertAndChangesNothing) {
  OpenRoster(299);
  TapOn(Cell(3));
  EXPECT_TRUE(Shown("Canvas/AlertPanel"));
  EXPECT_TRUE(Shown("Canvas/OverlayPanel"));
  EXPECT_EQ(Coins(), 299);
  // 0 under the fighter's own index means still locked; a purchase writes 1 there.
  EXPECT_EQ(Prefs::GetInt("3"), 0);
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), -1);
  EXPECT_TRUE(Shown(Cell(3) + "/Lock"));
  TapOn("Canvas/AlertPanel/Card/OkButton");
  EXPECT_FALSE(Shown("Canvas/AlertPanel"));
  EXPECT_FALSE(Shown("Canvas/OverlayPanel"));
  // Closing the alert takes the overlay with it but leaves the roster open underneath.
  EXPECT_TRUE(Shown("Canvas/SelectCharPanel"));
}

TEST_F(RosterTest, EveryCardNamesItsFighterAndSpecialAndTheBigOneSaysWhatIsMissing) {
  OpenRoster(120);
  const std::string big = "Canvas/SelectCharPanel/Card/Big/";
  for (int i = 0; i < 21; ++i) {
    SCOPED_TRACE("fighter " + std::to_string(i));
    game::FighterInfo fighter = game::FighterRoster::At(i);
    EXPECT_EQ(TextOf(Cell(i) + "/Name"), fighter.name);
    EXPECT_EQ(TextOf(Cell(i) + "/Special"), fighter.special);
    EXPECT_FALSE(std::string(fighter.special).empty());
  }
  EXPECT_EQ(TextOf(big + "Name"), "Kai");
  EXPECT_EQ(TextOf(big + "Special"), "Special: Beam");
  EXPECT_EQ(TextOf(big + "Cost"), "Ready to fight");
  // Browsed to a locked fighter: its price and how far the coins are from it.
  for (int i = 0; i < 3; ++i) TapOn(big + "NextButton");
  EXPECT_EQ(TextOf(big + "Name"), "Zane");
  // 300 - 120 = 180; three steps on from Kai at index 0 reach Zane at index 3.
  EXPECT_EQ(TextOf(big + "Cost"), "300 coins: 180 missing");
  Prefs::SetInt("Coin", 300);  // coins that came in while the roster is open
  // No tap follows the change in the store: one frame is enough for the open card to show the new
  // cost.
  tw.Step();
  EXPECT_EQ(TextOf(big + "Cost"), "300 coins: tap the card to buy");
}

TEST_F(RosterTest, TheAlertSaysWhatIsMissingAndLeadsToWhatPaysNow) {
  // A fresh install with no video to watch: the house's gift is open, so the alert leads to
  // the free coins.
  ads.SetConfig({0.5f, 1, true, 5});
  // Comes after the ad setup above, because the menu's services begin loading ads once the scene
  // runs.
  OpenRoster(120);
  TapOn(Cell(3));
  ASSERT_TRUE(Shown("Canvas/AlertPanel"));
  EXPECT_EQ(TextOf("Canvas/AlertPanel/Card/Body"), "Zane costs 300: 180 coins missing");
  EXPECT_EQ(TextOf("Canvas/AlertPanel/Card/Hint"), "The gift of the house is waiting: +200");
  EXPECT_EQ(TextOf("Canvas/AlertPanel/Card/GoButton/Label"), "FREE COINS");
  TapOn("Canvas/AlertPanel/Card/GoButton");
  EXPECT_FALSE(Shown("Canvas/AlertPanel"));
  ASSERT_TRUE(Shown("Canvas/FreeCoinPanel"));
  TapOn("Canvas/FreeCoinPanel/Card/Gift/Button");
  // 120 + 200 = 320, enough for the 300 that the alert asked for.
  EXPECT_EQ(Coins(), 320);
  TapOn("Canvas/FreeCoinPanel/Card/CloseButton");
  ASSERT_TRUE(Shown("Canvas/SelectCharPanel")) << "back at the roster, now able to pay";
  TapOn(Cell(3));
  EXPECT_EQ(Prefs::GetInt("3"), 1);
  EXPECT_EQ(Coins(), 20);
  // The gift taken, no video: a match is what pays now (the daily reward may be closed).
  TapOn(Cell(6));
  ASSERT_TRUE(Shown("Canvas/AlertPanel"));
  // The purchase left 320 - 300 = 20 coins, so fighter 6 at 500 is 480 short.
  EXPECT_EQ(TextOf("Canvas/AlertPanel/Card/Body"), "Hiro costs 500: 480 coins missing");
  EXPECT_EQ(TextOf("Canvas/AlertPanel/Card/Hint"), "Every enemy defeated in a match pays coins");
  EXPECT_EQ(TextOf("Canvas/AlertPanel/Card/GoButton/Label"), "PLAY");
  TapOn("Canvas/AlertPanel/Card/GoButton");
  tw.Step(2);
  EXPECT_EQ(Scene(), 1);
}

TEST_F(RosterTest, WithTheGiftTakenTodayALoadedVideoIsWhatPaysNow) {
  // The day is kept as a year-month-day number. Storing today's marks the gift as taken without
  // tapping it, which removes the hint that would otherwise come before the video.
  Prefs::SetInt("giftDay", 20260101);  // the test clock's day
  OpenMenu();                          // the first video loads meanwhile
  OpenRoster(120);
  // The hint checked below depends on a loaded video, so the test stops here if none has arrived.
  ASSERT_TRUE(AdmobManager().HasLoadVideo());
  TapOn(Cell(3));
  EXPECT_EQ(TextOf("Canvas/AlertPanel/Card/Hint"), "A short video pays free coins");
  EXPECT_EQ(TextOf("Canvas/AlertPanel/Card/GoButton/Label"), "FREE COINS");
  TapOn("Canvas/AlertPanel/Card/GoButton");
  ASSERT_TRUE(Shown("Canvas/FreeCoinPanel"));
  EXPECT_TRUE(Get<platform::Button>("Canvas/FreeCoinPanel/Card/Watch/Button")->interactable);
  EXPECT_FALSE(Get<platform::Button>("Canvas/FreeCoinPanel/Card/Gift/Button")->interactable);
}

TEST_F(RosterTest, ExactlyThePriceBuysAndTheHighlightMoves) {
  OpenRoster(300);
  // Picks a free fighter first, so there is a highlight to move away from when fighter 3 is
  // bought.
  TapOn(Cell(1));
  EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), 1);
  TapOn(Cell(3));
  // 300 - 300 = 0: a balance equal to the price is enough, the counterpart of the 299 case.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Prefs::GetInt("3"), 1);
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), 3);
  EXPECT_FLOAT_EQ(Alpha(3), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(1), 0.45f);
  EXPECT_EQ(Get<platform::Image>("Canvas/SelectCharPanel/Card/Big/Portrait")->sprite.name, "portraitZane");
  // The next visit starts with fighter 3 highlighted and unlocked.
  OpenRoster(0);
  EXPECT_FLOAT_EQ(Alpha(3), 1.0f);
  EXPECT_FALSE(Shown(Cell(3) + "/Lock"));
}

TEST_F(RosterTest, BrowsingWrapsAndStoresNothing) {
  OpenRoster(0);
  TapOn("Canvas/SelectCharPanel/Card/Big/PrevButton");  // from none (-1) back to the last
  EXPECT_EQ(Roster().currentIndex, 20);
  TapOn("Canvas/SelectCharPanel/Card/Big/NextButton");
  EXPECT_EQ(Roster().currentIndex, 0);
  TapOn("Canvas/SelectCharPanel/Card/Big/PrevButton");
  EXPECT_EQ(Roster().currentIndex, 20);
  EXPECT_EQ(Get<platform::Image>("Canvas/SelectCharPanel/Card/Big/Portrait")->sprite.name, "portraitTitan");
  // The arrows move only currentIndex and the big portrait; the stored choice is still none.
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), -1);
  // Fighter 7 is locked, so the call logs a line and leaves the position at 20.
  Roster().SelectButtonClick(7);
  EXPECT_TRUE(tw.LogContains("Chua unlock"));
  EXPECT_EQ(Roster().currentIndex, 20);
  Roster().SelectButtonClick(2);
  EXPECT_EQ(Roster().currentIndex, 2);
  // Even for a free fighter this call moves only the position, whereas a tap on a card also stores
  // the choice.
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), -1);
}

TEST_F(RosterTest, UnlockAllSwitchAndTheTryVideo) {
  OpenRoster(50);
  // The try video pays nothing: no coins, no unlock, no new selection.
  Roster().currentIndex = 9;
  Roster().TryChar();
  // The mode tells the shared reward video what it was started for, here a try that grants
  // nothing.
  EXPECT_EQ(AdmobManager().currentRewardVideoMode, game::AdmobManager::MODE_TRY_CHAR);
  tw.StepSeconds(7);
  tw.PressKey(platform::Key::Back);
  tw.Step(3);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Prefs::GetInt("9"), 0);
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), -1);
  // With the scene's unlock-all switch every fighter selects without spending.
  Roster().isUnlockAll = true;
  TapOn(Cell(20));
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), 20);
  // The switch bypasses the lock without recording an unlock: fighter 20 costs 2000, is chosen
  // with 50 coins, and its flag stays 0.
  EXPECT_EQ(Prefs::GetInt("20"), 0);
}

TEST_F(RosterTest, OlderSinglePortraitRoster) {
  OpenMenu();
  platform::SceneObject* root = tw.Create("OldRoster");
  // Kept inactive while it is put together, so the roster component does not start before its
  // icons, portrait and button are assigned; activating the root below starts it.
  root->SetActive(false);
  auto* portrait = tw.Create("Portrait", root)->AddComponent<platform::Image>();
  platform::SceneObject* unlock = tw.Create("Unlock", root);
  auto* unlockBtn = unlock->AddComponent<platform::Button>();
  // The caption is never assigned to the roster, which still writes to it, so its place under the
  // unlock button matters.
  auto* caption = tw.Create("Caption", unlock)->AddComponent<platform::Text>();
  auto* old = root->AddComponent<game::CharSelectionControlerOld>();
  old->icons = Roster0Icons();
  old->sprite = portrait;
  old->unlockBtn = unlockBtn;
  root->SetActive(true);
  tw.Step();
  EXPECT_EQ(old->currentIndex, 0);
  // Fighter 0 is already owned, so there is nothing to unlock and the caption shows the name
  // instead of a price.
  EXPECT_FALSE(unlockBtn->interactable);
  EXPECT_EQ(caption->text, "Kai");
  old->Back();
  // Stepping back from 0 wraps to the last fighter, 20, which is locked and priced at 1 coin here.
  EXPECT_EQ(old->currentIndex, 20);
  EXPECT_EQ(portrait->sprite.name, "portraitTitan");
  EXPECT_TRUE(unlockBtn->interactable);
  EXPECT_EQ(caption->text, "1");
  old->Play();  // locked: nothing but the click
  // Gives a scene change the frame it would need, so that still being in scene 0 proves Play did
  // nothing.
  tw.Step();
  EXPECT_EQ(Scene(), 0);
  old->UnlockBtnClick();  // no coin: nothing
  EXPECT_EQ(Prefs::GetInt("20"), 0);
  Prefs::SetInt("Coin", 1);
  old->UnlockBtnClick();
  // The unlock flag uses the same key as the newer roster, while the choice is stored separately
  // under currentPlayer.
  EXPECT_EQ(Prefs::GetInt("20"), 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(caption->text, "Titan");
  EXPECT_FALSE(Prefs::HasKey("indexPlayer")) << "the older roster keeps its own key";
  old->Play();
  tw.Step();
  EXPECT_EQ(Prefs::GetInt("currentPlayer"), 20);
  EXPECT_EQ(Scene(), 1);
}

}  // namespace
