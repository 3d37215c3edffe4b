// The menu scene's controller: online features gated by the probe (with the notice drawn first),
// the back key, the panels and their overlay, the free coins, the switches and the scene changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/SoundManager.h"
#include "match/GameController.h"
#include "menu/MenuControler.h"
#include "menu/MenuWorld.h"
#include "menu/TogleButton.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Toggle.h"

namespace {

using platform::Prefs;

// Drives the menu scene by simulated taps, keys and frames, then reads the outcome from the panels
// shown, the stored prefs, the HTTP requests, the opened URLs and the banner state. An online
// feature runs in stages: the tap puts up the checking notice, a later frame starts the probe, and
// its answer leads to the feature or to the network panel. OpenMenu comes first in every test
// because the widgets and the controller are looked up in the menu it opens. Calling it again
// within a test stands for another visit with the prefs kept, unless the test deletes them.
struct MenuControlerTest : test::MenuWorld {
  game::MenuControler& Menu() { return *game::MenuControler::instance.Get(); }
  static bool UnlockKeysUntouched() {
    // Starts at 3, so a 1 stored under "0", "1" or "2" does not count as an unlock here.
    for (int i = 3; i <= 20; ++i)
      if (Prefs::GetInt(std::to_string(i)) == 1) return false;
    return true;
  }
};

TEST_F(MenuControlerTest, OnlineFeaturesOfflineShowTheNoticeAndChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(MenuControlerTest&)> open;  // reach the feature's button and tap it
    // Runs once the notice is up and checks that the feature behind the button left no trace.
    std::function<void(MenuControlerTest&)> unchanged;
  } cases[] = {
      {"daily reward", [](MenuControlerTest& t) { t.TapOn("Canvas/BtnGroup/DailyButton"); },
       [](MenuControlerTest& t) {
         EXPECT_TRUE(t.Shown("Canvas/BtnGroup"));
         EXPECT_FALSE(t.Shown("Canvas/DailyRewardPanel"));
         // The button goes dead when the calendar opens, so a live button shows that the offline
         // tap never got that far.
         EXPECT_TRUE(t.Get<platform::Button>("Canvas/BtnGroup/DailyButton")->interactable);
       }},
      {"other games", [](MenuControlerTest& t) { t.TapOn("Canvas/BtnGroup/MoreGamesButton"); },
       [](MenuControlerTest&) { EXPECT_TRUE(platform::Application::OpenedURLs().empty()); }},
      {"unlock all",
       [](MenuControlerTest& t) {
         t.TapOn("Canvas/BtnGroup/RosterButton");
         t.TapOn("Canvas/SelectCharPanel/Card/Big/UnlockAllButton");
       },
       [](MenuControlerTest&) {
         EXPECT_TRUE(UnlockKeysUntouched());
         // A completed unlock would have left 20 here, as the online test below shows.
         EXPECT_EQ(Prefs::GetInt("indexPlayer"), -1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one prefs store; clearing it keeps one case's keys from passing for
    // another's.
    Prefs::DeleteAll();
    SetOnline(false);
    OpenMenu();
    c.open(*this);
    EXPECT_TRUE(Shown("Canvas/NetworkPanel"));
    EXPECT_FALSE(Shown("Canvas/CheckingPanel"));
    c.unchanged(*this);
    // One tap, one probe. The count is 1 in all three rounds, not 1, 2, 3, so it has to start
    // afresh for each case.
    EXPECT_EQ(http.Requests().size(), 1u);
    TapOn("Canvas/NetworkPanel/OkButton");
    EXPECT_FALSE(Shown("Canvas/NetworkPanel"));
  }
}

TEST_F(MenuControlerTest, OnlineFeaturesOnline) {
  OpenMenu();
  TapOn("Canvas/BtnGroup/MoreGamesButton");
  ASSERT_EQ(platform::Application::OpenedURLs().size(), 1u);
  EXPECT_EQ(platform::Application::OpenedURLs()[0], settings.GetString("moreGamesUrl"));
  // Unlock-all before the roster was ever opened: same outcome as from the roster.
  Prefs::SetInt("Coin", 10);
  TapOn("Canvas/BtnGroup/DailyButton");
  EXPECT_TRUE(Shown("Canvas/DailyRewardPanel"));
  EXPECT_FALSE(Shown("Canvas/BtnGroup"));
  // No day has been claimed yet: opening the calendar is enough to disable its button.
  EXPECT_FALSE(Get<platform::Button>("Canvas/BtnGroup/DailyButton")->interactable);
  TapOn("Canvas/DailyRewardPanel/CloseButton");
  EXPECT_TRUE(Shown("Canvas/BtnGroup"));
  // Called directly because the unlock button sits on the roster panel, which must stay unopened
  // up to this point.
  Menu().UnlockAll();
  // The unlock is not stored within the call: it waits for the probe, which comes a frame after
  // the notice.
  tw.Step(2);
  for (int i = 0; i <= 20; ++i) EXPECT_EQ(Prefs::GetInt(std::to_string(i)), 1) << i;
  EXPECT_EQ(Prefs::GetInt("indexPlayer"), 20);
  // The 10 coins set above are still there, so the unlock takes nothing from the balance.
  EXPECT_EQ(Coins(), 10);
  TapOn("Canvas/BtnGroup/RosterButton");
  EXPECT_FALSE(Shown("Canvas/SelectCharPanel/Card/Grid/Char20/Lock"));
  EXPECT_FLOAT_EQ(Get<platform::Image>("Canvas/SelectCharPanel/Card/Grid/Char20")->color.a, 1.0f);
}

TEST_F(MenuControlerTest, TheCheckingNoticeIsDrawnForAFrameBeforeTheProbeBlocks) {
  OpenMenu();
  platform::Vec2 at = Get<platform::UiRect>("Canvas/BtnGroup/DailyButton")->ScreenRect().Center();
  // A bare tap with single steps after it: TapOn runs frames of its own and would carry the test
  // past the one where the notice is up but nothing has been requested.
  tw.Tap(at);
  tw.Step();  // the tap's frame: the notice is up and drawn, nothing requested yet
  EXPECT_TRUE(Shown("Canvas/CheckingPanel"));
  EXPECT_TRUE(http.Requests().empty());
  tw.Tap(at);  // a second tap while it waits probes nothing more
  tw.Step();
  EXPECT_EQ(http.Requests().size(), 1u);
  EXPECT_FALSE(Shown("Canvas/CheckingPanel"));
  EXPECT_TRUE(Shown("Canvas/DailyRewardPanel"));
  // Further frames would bring out a second probe if the extra tap had been queued instead of
  // dropped.
  tw.Step(3);
  EXPECT_EQ(http.Requests().size(), 1u);
}

// As the browser's client: the answer comes frames after the request, when `answer` is set.
struct LaterClient : platform::HttpClient {
  // Polling reports "not yet" until the client has an answer, then hands out a copy, so the answer
  // stays in place for another poll.
  struct Request : platform::HttpRequest {
    explicit Request(LaterClient& c) : client(c) {}
    bool Poll(platform::HttpResponse& out) override {
      if (!client.answer) return false;
      out = *client.answer;
      return true;
    }
    // A reference, so the client has to outlive every request it started.
    LaterClient& client;
  };
  // Gives back an empty response at once. The probe does not depend on it: `started` reaching 1
  // shows that it goes through Start.
  platform::HttpResponse Get(const std::string&, size_t) override { return {}; }
  std::unique_ptr<platform::HttpRequest> Start(const std::string&, size_t) override {
    ++started;
    return std::make_unique<Request>(*this);
  }
  // Empty means the request is still under way; the test fills it in to let the next poll succeed.
  std::optional<platform::HttpResponse> answer;
  int started = 0;
};

TEST_F(MenuControlerTest, AnAnswerThatComesLaterKeepsTheNoticeUpWhileTheFramesRun) {
  struct Case {
    const char* name;
    long status;
    std::string body;
    bool online;
  } cases[] = {
      {"the marker", 200, "<!doctype html><title>Example Domain</title>", true},
      {"no marker", 200, "<html>Sign in to the hotel network</html>", false},
      {"an error status", 503, "<title>Example Domain</title>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LaterClient later;
    game::NetworkManager::UseClient(&later);
    OpenMenu();
    TapOn("Canvas/BtnGroup/DailyButton");
    // Thirty frames with no answer: the notice must stay, neither outcome may show, and the
    // request must not be sent again.
    tw.Step(30);
    EXPECT_EQ(later.started, 1);
    EXPECT_TRUE(Shown("Canvas/CheckingPanel"));
    EXPECT_FALSE(Shown("Canvas/DailyRewardPanel"));
    EXPECT_FALSE(Shown("Canvas/NetworkPanel"));
    platform::HttpResponse response;
    // True in all three cases, so the transport never decides the outcome. Status 200 with the
    // marker opens the calendar; 200 without it, or 503 with it, brings up the network panel.
    response.ok = true;
    response.status = c.status;
    response.body = c.body;
    later.answer = response;
    tw.Step();
    EXPECT_FALSE(Shown("Canvas/CheckingPanel"));
    EXPECT_EQ(Shown("Canvas/DailyRewardPanel"), c.online);
    EXPECT_EQ(Shown("Canvas/NetworkPanel"), !c.online);
    EXPECT_EQ(later.started, 1);
    // Puts the fixture's client back before `later` goes out of scope at the end of this round;
    // otherwise the manager would be left pointing at a destroyed object.
    game::NetworkManager::UseClient(&http);
  }
}

TEST_F(MenuControlerTest, BackClosesTheOpenRosterThenQuits) {
  OpenMenu();
  TapOn("Canvas/BtnGroup/RosterButton");
  ASSERT_TRUE(Shown("Canvas/SelectCharPanel"));
  // While the roster is open this flag is false and Back closes the panel; once it is true again,
  // the next Back asks to quit.
  EXPECT_FALSE(Menu().canExit);
  tw.PressKey(platform::Key::Back);
  tw.Step();
  EXPECT_FALSE(Shown("Canvas/SelectCharPanel"));
  EXPECT_FALSE(platform::Application::QuitRequested());
  EXPECT_TRUE(Menu().canExit);
  tw.PressKey(platform::Key::Back);
  tw.Step();
  EXPECT_TRUE(platform::Application::QuitRequested());
  // The quit request is static and outlives this test's world, so it would still be set for a
  // later test in the same process.
  platform::Application::ResetQuit();
}

TEST_F(MenuControlerTest, PanelsAndTheirOverlay) {
  OpenMenu();
  TapOn("Canvas/BtnGroup/ShopButton");
  EXPECT_TRUE(Shown("Canvas/CoinShopPanel"));
  EXPECT_TRUE(Shown("Canvas/OverlayPanel"));
  TapOn("Canvas/CoinShopPanel/Card/FreeButton");  // the shop hands over to the free coins
  EXPECT_FALSE(Shown("Canvas/CoinShopPanel"));
  EXPECT_TRUE(Shown("Canvas/FreeCoinPanel"));
  EXPECT_TRUE(Shown("Canvas/OverlayPanel"));
  // The alert's OK hides the overlay even when another panel showed it.
  Menu().ShowAlertPanel();
  tw.Step();
  TapOn("Canvas/AlertPanel/Card/OkButton");
  EXPECT_FALSE(Shown("Canvas/AlertPanel"));
  // The free-coin panel itself is still open, as the gift taps below need it: the overlay is not
  // counted per panel that showed it.
  EXPECT_FALSE(Shown("Canvas/OverlayPanel"));
  // The house gift pays once a day: a second tap adds nothing.
  TapOn("Canvas/FreeCoinPanel/Card/Gift/Button");
  TapOn("Canvas/FreeCoinPanel/Card/Gift/Button");
  EXPECT_EQ(Coins(), 200);
  Menu().GetFreeCoin();  // the operation itself still pays every time; no shipped button offers it
  // 200 from the gift and 200 more from the direct call, which ignores the once-a-day limit.
  EXPECT_EQ(Coins(), 400);
  TapOn("Canvas/FreeCoinPanel/Card/CloseButton");
  TapOn("Canvas/BtnGroup/SettingsButton");
  EXPECT_TRUE(Shown("Canvas/SettingPanel"));
  TapOn("Canvas/SettingPanel/Card/DoneButton");
  EXPECT_FALSE(Shown("Canvas/SettingPanel"));
}

TEST_F(MenuControlerTest, SoundButtonAndSwitchesFollowTheSoundManager) {
  OpenMenu();
  // This reference is used again after the second OpenMenu, so the test relies on the sound
  // manager outliving a menu load.
  game::SoundManager& sound = *game::SoundManager::Instance.Get();
  ASSERT_TRUE(sound.IsSoundEnable());
  EXPECT_TRUE(sound.GetComponent<platform::AudioSource>()->IsPlaying()) << "music plays in the menu";
  // Used only up to the second OpenMenu; after that the icon is looked up again by its path.
  auto* button = Get<game::TogleButton>("Canvas/BtnGroup/SoundButton/Icon");
  TapOn("Canvas/BtnGroup/SoundButton");
  EXPECT_FALSE(sound.IsSoundEnable());
  EXPECT_FALSE(button->isOn);
  EXPECT_EQ(Get<platform::Image>("Canvas/BtnGroup/SoundButton/Icon")->sprite.name, "soundOff");
  TapOn("Canvas/BtnGroup/SettingsButton");
  EXPECT_FALSE(Get<platform::Toggle>("Canvas/SettingPanel/Card/SoundRow/Sound")->isOn);
  TapOn("Canvas/SettingPanel/Card/SoundRow/Sound");
  EXPECT_TRUE(sound.IsSoundEnable());
  TapOn("Canvas/SettingPanel/Card/DoneButton");
  EXPECT_TRUE(button->isOn) << "the sound button shows what the settings switch stored";
  EXPECT_EQ(Get<platform::Image>("Canvas/BtnGroup/SoundButton/Icon")->sprite.name, "soundOn");
  // The icon was off before the settings switch turned sound on. Had it kept that old state, this
  // tap would turn on what is already on, and sound would stay enabled.
  TapOn("Canvas/BtnGroup/SoundButton");
  EXPECT_FALSE(sound.IsSoundEnable()) << "a tap on the sound button after that turns sound off";
  EXPECT_EQ(Get<platform::Image>("Canvas/BtnGroup/SoundButton/Icon")->sprite.name, "soundOff");
  EXPECT_EQ(Prefs::GetInt("sound"), 0);
  // A second visit shows what is stored, on every control.
  OpenMenu();
  EXPECT_EQ(Get<platform::Image>("Canvas/BtnGroup/SoundButton/Icon")->sprite.name, "soundOff");
  TapOn("Canvas/BtnGroup/SettingsButton");
  EXPECT_FALSE(Get<platform::Toggle>("Canvas/SettingPanel/Card/SoundRow/Sound")->isOn);
  TapOn("Canvas/SettingPanel/Card/SoundRow/Sound");
  EXPECT_TRUE(sound.IsSoundEnable());
  TapOn("Canvas/SettingPanel/Card/MusicRow/Music");
  EXPECT_FALSE(sound.IsMusicEnable());
  EXPECT_FALSE(sound.GetComponent<platform::AudioSource>()->IsPlaying());
  EXPECT_EQ(Prefs::GetInt("music"), 0);
}

TEST_F(MenuControlerTest, NoAdsOnASecondVisitTakesTheBannerDownAtOnceAndSaysSo) {
  OpenMenu();
  OpenMenu();  // the second visit, whose copy of the services gives way to the first
  ASSERT_TRUE(ads.AnyBannerVisible());
  TapOn("Canvas/BtnGroup/ShopButton");
  ASSERT_TRUE(Shown("Canvas/CoinShopPanel"));
  EXPECT_EQ(TextOf("Canvas/CoinShopPanel/Card/NoAdsButton/Label"), "NO ADS");
  TapOn("Canvas/CoinShopPanel/Card/NoAdsButton");
  EXPECT_EQ(Prefs::GetInt("RemoveAds"), 1);
  EXPECT_FALSE(ads.AnyBannerVisible()) << "the banner goes at once";
  EXPECT_EQ(TextOf("Canvas/CoinShopPanel/Card/NoAdsButton/Label"), "ADS OFF");
  // The offer can't be taken twice: the button is disabled as soon as the purchase is stored.
  EXPECT_FALSE(Get<platform::Button>("Canvas/CoinShopPanel/Card/NoAdsButton")->interactable);
  EXPECT_FALSE(tw.LogContains("is gone"));
  // And the next visit still says so, with no banner.
  OpenMenu();
  EXPECT_FALSE(ads.AnyBannerVisible());
  TapOn("Canvas/BtnGroup/ShopButton");
  EXPECT_EQ(TextOf("Canvas/CoinShopPanel/Card/NoAdsButton/Label"), "ADS OFF");
}

TEST_F(MenuControlerTest, TheBannerStaysOffTheDailyCalendarAndTheRosterWhileTheyAreOpen) {
  OpenMenu();
  ASSERT_TRUE(ads.AnyBannerVisible());
  TapOn("Canvas/BtnGroup/DailyButton");
  ASSERT_TRUE(Shown("Canvas/DailyRewardPanel"));
  EXPECT_FALSE(ads.AnyBannerVisible()) << "the calendar's lower edge lies under the banner";
  TapOn("Canvas/DailyRewardPanel/Card/Days/Day1");
  // Claiming a day closes the calendar without its close button, and that way out has to release
  // the banner too.
  EXPECT_FALSE(Shown("Canvas/DailyRewardPanel"));
  EXPECT_TRUE(ads.AnyBannerVisible());
  TapOn("Canvas/ReceivePanel/Card/OkButton");
  TapOn("Canvas/BtnGroup/RosterButton");
  EXPECT_FALSE(ads.AnyBannerVisible());
  tw.StepSeconds(2);  // a banner that finishes loading now stays down too
  EXPECT_FALSE(ads.AnyBannerVisible());
  TapOn("Canvas/SelectCharPanel/CloseButton");
  EXPECT_TRUE(ads.AnyBannerVisible());
  // Leaving for a match with the roster open ends the hold: the pause panel has its banner.
  TapOn("Canvas/BtnGroup/RosterButton");
  // Called directly so that the roster is still open when the scene changes; closing it first
  // would release the banner in the ordinary way and prove nothing.
  Menu().Play();
  tw.StepSeconds(1);
  ASSERT_EQ(Scene(), 1);
  // Stops the test here if the match has no controller, since the next line dereferences it.
  ASSERT_NE(game::GameController::Instance.Get(), nullptr);
  game::GameController::Instance->Pause();
  tw.Step();
  EXPECT_TRUE(ads.AnyBannerVisible());
}

TEST_F(MenuControlerTest, PlayAndTutorialLoadTheirScenes) {
  OpenMenu();
  TapOn("Canvas/BtnGroup/TutorialButton");
  EXPECT_EQ(Scene(), 2);
  // The tutorial has replaced the menu scene, so the menu must be opened again before its play
  // button can be tapped.
  OpenMenu();
  TapOn("Canvas/BtnGroup/PlayButton");
  EXPECT_EQ(Scene(), 1);
}

}  // namespace
