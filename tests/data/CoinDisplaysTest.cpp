// The three coin displays: by event, on request, and polled.
#include <gtest/gtest.h>

#include "data/DataScript.h"
#include "data/UI_Coin_Menu.h"
#include "data/UICoin.h"
#include "match/GameController.h"
#include "match/UI_Coin.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

using namespace game;

namespace {

// Gives each test a fresh world with one DataScript, kept across scene loads, as the source of the
// coin count.
struct CoinDisplays : ::testing::Test {
  test::TestWorld tw;
  DataScript* data = nullptr;
  CoinDisplays() {
    data = tw.Create("Data")->AddComponent<DataScript>();
    tw.World().DontDestroyOnLoad(&data->GetObject());
  }
  // Puts the display and its Text on one object but does not link them: each test sets the
  // display's text field itself before the first step.
  template <class T>
  std::pair<T*, platform::Text*> Make(const char* name) {
    platform::SceneObject* o = tw.Create(name);
    auto* text = o->AddComponent<platform::Text>();
    return {o->AddComponent<T>(), text};
  }
};

TEST_F(CoinDisplays, SpendShowsAtOnceByEventAndNextFrameWhenPolled) {
  // Added before either display exists, so the 1000 seen after the first step cannot have come
  // through the event.
  data->AddCoin(1000);
  auto [byEvent, eventText] = Make<UICoin>("Coins");
  byEvent->text = eventText;
  auto [polled, polledText] = Make<UI_Coin_Menu>("MenuCoins");
  polled->txt_numCoin = polledText;
  tw.Step();
  EXPECT_EQ(eventText->text, "1000");
  EXPECT_EQ(polledText->text, "1000");
  // 1000 - 300 = 700 reaches the event's text inside this call, while the polled text keeps 1000
  // until a frame runs.
  data->AddCoin(-300);
  EXPECT_EQ(eventText->text, "700");
  EXPECT_EQ(polledText->text, "1000");
  tw.Step();
  EXPECT_EQ(polledText->text, "700");
  EXPECT_EQ(UI_Coin_Menu::instance.Get(), polled);
}

TEST_F(CoinDisplays, ADisplayThatWentAwayIsRemovedFromTheEvent) {
  auto [byEvent, eventText] = Make<UICoin>("Coins");
  byEvent->text = eventText;
  // The display is on the event's list once this frame has run.
  tw.Step();
  EXPECT_EQ(data->ProcessOnCoinChange.Count(), 1u);
  tw.World().Destroy(&byEvent->GetObject());
  tw.Step();
  EXPECT_EQ(tw.LogCount("Remove delegate"), 1);
  EXPECT_TRUE(data->ProcessOnCoinChange.Empty());
  // A further change must not log a second removal.
  data->AddCoin(5);
  EXPECT_EQ(tw.LogCount("Remove delegate"), 1);
}

TEST_F(CoinDisplays, MatchCoinsShowZeroUntilAskedThenTheMatchCount) {
  auto* gc = tw.Create("Match")->AddComponent<GameController>();
  auto [display, text] = Make<UI_Coin>("MatchCoins");
  display->txt_numCoin = text;
  // Set straight on the field, which tells no display, so the text still reads 0 after the frame.
  gc->coin = 35;
  tw.Step();
  EXPECT_EQ(text->text, "0");
  display->UpdateCoin();
  EXPECT_EQ(text->text, "35");
  gc->coin = 70;
  gc->RefreshMatchCoin();  // what the ad manager asks after doubling
  EXPECT_EQ(text->text, "70");
}

}  // namespace
