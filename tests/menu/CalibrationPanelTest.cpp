// The timing calibration screen in the shipped menu: reached from the settings, tapped in time
// by finger, keyboard and controller, its offer stored as the timing offset and shown in the
// settings, and left without storing by its button, the back key or the controller's B.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "attack/TimingOffset.h"
#include "menu/CalibrationPanel.h"
#include "menu/MenuWorld.h"

namespace {

using platform::Key;

const std::string PANEL = "Canvas/CalibrationPanel";
const std::string CARD = PANEL + "/Card";

struct CalibrationPanelTest : test::MenuWorld {
  game::CalibrationPanel& Panel() { return *Get<game::CalibrationPanel>(PANEL); }

  void OpenCalibration() {
    OpenMenu();
    TapOn("Canvas/BtnGroup/SettingsButton");
    ASSERT_TRUE(Shown("Canvas/SettingPanel"));
    TapOn("Canvas/SettingPanel/Card/TimingRow");
    ASSERT_TRUE(Shown(PANEL));
  }

  // Runs frames up to the one whose span holds `at` on the panel's clock, and lands the press
  // (a finger on the card, or a key) that far into it.
  void TapAt(double at, const Key* key = nullptr) {
    while (Panel().Clock() + test::TestWorld::STEP <= at) tw.Step();
    auto into = static_cast<float>(at - Panel().Clock());
    ASSERT_GE(into, 0.0f);
    if (key) {
      tw.Input().KeyPressed(*key, into);
    } else {
      platform::Vec2 p = Get<platform::UiRect>(CARD + "/Bar")->ScreenRect().Center();
      tw.Input().PointerPressed(p, into);
      tw.Input().PointerReleased(p);
    }
    tw.Step();
  }

  // Ten taps `lateMs` after successive beats, from finger, keyboard and controller in turn.
  void TapBeats(const std::vector<double>& lateMs) {
    static const Key keys[] = {Key::Space, Key::Enter, Key::Up, Key::GamepadA};
    double beat = Panel().beatSeconds, next = beat / 2;
    while (next < Panel().Clock() + test::TestWorld::STEP) next += beat;
    for (size_t i = 0; i < lateMs.size(); ++i, next += beat)
      TapAt(next + lateMs[i] / 1000, i % 2 ? &keys[(i / 2) % 4] : nullptr);
  }
};

TEST_F(CalibrationPanelTest, TheOfferOfTenTapsIsStoredAndShownInTheSettings) {
  OpenCalibration();
  EXPECT_EQ(TextOf("Canvas/SettingPanel/Card/TimingRow/Value"), "0 MS");
  EXPECT_EQ(TextOf(CARD + "/Count"), "TAP 0 / 10");
  // Two slips, far late, leave the rest's median of 40 ms (with them it would be 41).
  TapBeats({30, 35, 38, 40, 300, 40, 42, 280, 45, 50});
  EXPECT_EQ(TextOf(CARD + "/Count"), "YOUR TAPS LAND 40 MS LATE");
  EXPECT_EQ(TextOf(CARD + "/Result"), "SAVE TO USE +40 MS");
  ASSERT_TRUE(Shown(CARD + "/SaveButton"));
  EXPECT_EQ(game::TimingOffset::Milliseconds(), 0) << "offered, not yet stored";

  tw.PressKey(Key::Enter);  // an eleventh tap at once does not answer the offer
  tw.Step();
  EXPECT_TRUE(Shown(PANEL));
  tw.StepSeconds(0.5f);
  tw.PressKey(Key::Enter);
  tw.Step();
  EXPECT_FALSE(Shown(PANEL));
  EXPECT_EQ(game::TimingOffset::Milliseconds(), 40);
  EXPECT_EQ(platform::Prefs::GetInt(game::TimingOffset::KEY), 40);
  EXPECT_TRUE(Shown("Canvas/SettingPanel"));
  EXPECT_EQ(TextOf("Canvas/SettingPanel/Card/TimingRow/Value"), "+40 MS");

  // Early taps, saved with the button this time.
  TapOn("Canvas/SettingPanel/Card/TimingRow");
  EXPECT_EQ(TextOf(CARD + "/Current"), "NOW +40 MS");
  TapBeats({-20, -24, -30, -22, -28, -24, -26, -21, -29, -23});
  EXPECT_EQ(TextOf(CARD + "/Count"), "YOUR TAPS LAND 24 MS EARLY");
  tw.StepSeconds(0.5f);
  TapOn(CARD + "/SaveButton");
  EXPECT_EQ(game::TimingOffset::Milliseconds(), -24);
  EXPECT_EQ(TextOf("Canvas/SettingPanel/Card/TimingRow/Value"), "-24 MS");
}

TEST_F(CalibrationPanelTest, ScatteredTapsOfferNothingAndAgainStartsOver) {
  OpenCalibration();
  TapBeats({40, 41, 42, 43, 44, 300, -300, 250, -250, 390});
  EXPECT_EQ(TextOf(CARD + "/Count"), "TAPS TOO UNEVEN");
  EXPECT_FALSE(Shown(CARD + "/SaveButton"));
  tw.StepSeconds(0.5f);
  tw.PressKey(Key::Enter);  // nothing to save: only a tap, and the taps are done
  tw.Step();
  EXPECT_TRUE(Shown(PANEL));
  tw.PressKey(Key::Down);
  tw.Step();
  EXPECT_EQ(TextOf(CARD + "/Count"), "TAP 0 / 10");
  EXPECT_EQ(Panel().Taps().Taps(), 0);
  // Presses on the panel's buttons are not taps.
  TapOn(CARD + "/AgainButton");
  EXPECT_EQ(Panel().Taps().Taps(), 0);
  TapBeats({20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
  EXPECT_EQ(TextOf(CARD + "/Count"), "YOUR TAPS LAND 20 MS LATE");
}

TEST_F(CalibrationPanelTest, EveryWayBackLeavesTheOffsetAsItWas) {
  struct Case {
    const char* name;
    void (*leave)(CalibrationPanelTest&);
  } cases[] = {
      {"its button", [](CalibrationPanelTest& t) { t.TapOn(CARD + "/BackButton"); }},
      {"the back key",
       [](CalibrationPanelTest& t) {
         t.tw.PressKey(Key::Back);
         t.tw.Step();
       }},
      {"the controller's B",
       [](CalibrationPanelTest& t) {
         t.tw.PressKey(Key::GamepadB);
         t.tw.Step();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Prefs::DeleteAll();
    game::TimingOffset::Set(15);
    OpenCalibration();
    TapBeats({60, 60, 60, 60, 60, 60, 60, 60, 60, 60});
    ASSERT_TRUE(Shown(CARD + "/SaveButton"));
    c.leave(*this);
    EXPECT_FALSE(Shown(PANEL));
    EXPECT_TRUE(Shown("Canvas/SettingPanel"));
    EXPECT_FALSE(platform::Application::QuitRequested());
    EXPECT_EQ(game::TimingOffset::Milliseconds(), 15);
    EXPECT_EQ(TextOf("Canvas/SettingPanel/Card/TimingRow/Value"), "+15 MS");
  }
}

TEST_F(CalibrationPanelTest, TheMarkerCrossesTheLineOnEachBeat) {
  OpenCalibration();
  auto& marker = *Get<platform::UiRect>(CARD + "/Bar/Marker");
  game::CalibrationPanel& p = Panel();
  // A frame's travel either side of the line at a beat; at either end half-way between.
  float frameTravel = 2 * p.travel * test::TestWorld::STEP / p.beatSeconds;
  for (int half = 1; half <= 6; ++half) {
    double at = p.beatSeconds * half / 2;
    while (p.Clock() < at) tw.Step();
    float want = half % 2 ? 0.0f : (half % 4 == 2 ? p.travel : -p.travel);
    EXPECT_NEAR(marker.anchoredPosition.x, want, frameTravel + 0.01f) << half;
  }
}

TEST_F(CalibrationPanelTest, EveryPartStaysOnItsCardAndTheButtonsApartAtEveryShape) {
  OpenCalibration();
  TapBeats({20, 20, 20, 20, 20, 20, 20, 20, 20, 20});  // the save button up too
  ASSERT_TRUE(Shown(CARD + "/SaveButton"));
  const char* buttons[] = {"BackButton", "AgainButton", "SaveButton"};
  for (auto [w, h] : {std::pair{1280, 720}, {720, 1280}, {1024, 1024}, {2400, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    tw.Input().SetScreenSize(w, h);
    platform::Rect card = Get<platform::UiRect>(CARD)->ScreenRect();
    EXPECT_GE(card.min.x, 0);
    EXPECT_GE(card.min.y, 0);
    EXPECT_LE(card.max.x, w);
    EXPECT_LE(card.max.y, h);
    std::vector<platform::SceneObject*> parts{Find(CARD)};
    for (size_t i = 0; i < parts.size(); ++i) {
      for (platform::SceneObject* c : parts[i]->Children()) parts.push_back(c);
      platform::Rect r = parts[i]->GetComponent<platform::UiRect>()->ScreenRect();
      EXPECT_TRUE(r.min.x >= card.min.x - 0.5f && r.min.y >= card.min.y - 0.5f && r.max.x <= card.max.x + 0.5f &&
                  r.max.y <= card.max.y + 0.5f)
          << parts[i]->name;
    }
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b) {
        platform::Rect ra = Get<platform::UiRect>(CARD + "/" + buttons[a])->ScreenRect();
        platform::Rect rb = Get<platform::UiRect>(CARD + "/" + buttons[b])->ScreenRect();
        EXPECT_TRUE(ra.max.x <= rb.min.x || rb.max.x <= ra.min.x || ra.max.y <= rb.min.y || rb.max.y <= ra.min.y)
            << buttons[a] << " and " << buttons[b];
      }
  }
}

}  // namespace
