// Presses on widgets: which widget takes a press, when buttons and switches fire, and what they call.
#include <gtest/gtest.h>

#include "../render/SceneJson.h"
#include "UiFixture.h"
#include "platform/core/ContentError.h"
#include "platform/core/Script.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

using namespace platform;

namespace {

// Sends pointer and key presses through whole frames and checks which widget reacts and what it
// calls. The scene in MENU binds its widgets to operations of this probe, which writes each call
// to a list, so tests compare call order and arguments as plain strings. The probe also counts,
// frame by frame, the taps that game code sees and those that no widget took. Input is queued on
// tw.Input() first and takes effect in the next tw.Step(); a direct Click() or SetIsOn() calls its
// bindings at once.
struct MenuProbe : Script {
  static void Describe(ClassInfo<MenuProbe>& c) {
    // The names here are what the "operation" strings in the scene are matched against; a name
    // without an entry makes the scene fail to load, as "Plya" does in the last test.
    c.Operation("Play", &MenuProbe::Play);
    c.Operation("Pick", &MenuProbe::Pick);
    c.Operation("SetSound", &MenuProbe::SetSound);
    c.Operation("Say", &MenuProbe::Say);
  }
  std::vector<std::string> calls;
  int taps = 0, worldTaps = 0;
  void Play() { calls.push_back("Play"); }
  void Pick(int32_t i) { calls.push_back("Pick " + std::to_string(i)); }
  // Bound in MENU without an argument, so what arrives is the switch's new state.
  void SetSound(bool on) { calls.push_back(on ? "SetSound on" : "SetSound off"); }
  void Say(const std::string& s) { calls.push_back("Say " + s); }
  // Both counters rise by at most one a frame, so two taps need two steps to be told apart.
  void OnFrame() override {
    taps += Input::PointerDown() ? 1 : 0;
    worldTaps += Input::WorldPointerDown() ? 1 : 0;
  }
};

// A menu object, and a canvas with a button (with a label) at the centre, 200 x 100, a switch
// to its right and a disabled button to its left.
const char* MENU = R"({"objects": [
  {"name": "Menu", "components": [{"type": "MenuProbe"}]},
  {"name": "Canvas", "components": [{"type": "UiRect"}, {"type": "Canvas"}], "children": [
    {"name": "Play", "components": [{"type": "UiRect", "size": [200, 100]}, {"type": "Image"},
       {"type": "Button", "onClick": [{"target": "Menu", "operation": "Pick", "argument": 3},
                                      {"target": "Menu", "operation": "Play"}]}],
     "children": [{"name": "Label", "components": [
       {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, {"type": "Text", "text": "PLAY"}]}]},
    {"name": "Sound", "components": [{"type": "UiRect", "anchoredPosition": [300, 0], "size": [100, 100]},
       {"type": "Image"},
       {"type": "Toggle", "isOn": true, "onValueChanged": [{"target": "Menu", "operation": "SetSound"},
                                                           {"target": "Menu", "operation": "Say", "argument": "changed"},
                                                           {"target": "Menu", "operation": "Play"}]}]},
    {"name": "Locked", "components": [{"type": "UiRect", "anchoredPosition": [-300, 0], "size": [100, 100]},
       {"type": "Image"},
       {"type": "Button", "interactable": false, "onClick": [{"target": "Menu", "operation": "Play"}]}]}
  ]}]})";

struct UiInputTest : ::testing::Test, test::UiFixture {
  MenuProbe* menu = nullptr;
  UiInputTest() {
    // Has to come before the load, since the scene names this type.
    Registry::Global().Register<MenuProbe>("MenuProbe");
    test::LoadSceneJson(tw.World(), MENU);
    // Looked up in the loaded scene and valid as long as the Menu object lives. Widgets are
    // likewise reached through Find and not through the fixture's own canvas, which was made
    // before the load.
    menu = tw.World().Find("Menu")->GetComponent<MenuProbe>();
    tw.Step();
  }
  // Empties the list as it returns it, so each check sees just the calls made since the one
  // before.
  std::vector<std::string> TakeCalls() { return std::exchange(menu->calls, {}); }
  // The step in between makes the press last over a frame, unlike Tap followed by one step, and
  // lets the pointer come up somewhere other than where it went down.
  void PressRelease(Vec2 down, Vec2 up) {
    tw.Input().PointerPressed(down);
    tw.Step();
    tw.Input().PointerReleased(up);
    tw.Step();
  }
};

TEST_F(UiInputTest, ButtonCallsItsBindingsInOrderWithTheirArguments) {
  tw.Tap({640, 360});
  tw.Step();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Pick 3", "Play"}));
  // No step follows: Click() has run both bindings by the time it returns.
  tw.World().Find("Canvas/Play")->GetComponent<Button>()->Click();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Pick 3", "Play"}));
}

TEST_F(UiInputTest, OnlyAPressAndReleaseBothInsideClick) {
  // The button spans (540, 310) to (740, 410), edges included. The point (900, 360) lies on the
  // switch, which spans 890 to 990, so those two rows also show that a press begun on one widget
  // and ended on another fires neither.
  const struct {
    const char* label;
    Vec2 down, up;
    bool clicks;
  } cases[] = {
      {"held then released inside", {600, 340}, {700, 400}, true},
      {"on the edge", {540, 310}, {740, 410}, true},
      {"released outside", {640, 360}, {900, 360}, false},
      {"pressed outside, released inside", {900, 360}, {640, 360}, false},
      {"nowhere near", {50, 50}, {50, 50}, false},
  };
  for (auto& c : cases) {
    PressRelease(c.down, c.up);
    EXPECT_EQ(!TakeCalls().empty(), c.clicks) << c.label;
  }
}

TEST_F(UiInputTest, DisabledButtonsAndSwitchedOffWidgetsDoNothing) {
  tw.Tap({340, 360});  // the locked button
  tw.Step();
  EXPECT_TRUE(TakeCalls().empty());
  // Click() from code respects interactable as well, so it is no way round a locked button.
  tw.World().Find("Canvas/Locked")->GetComponent<Button>()->Click();
  EXPECT_TRUE(TakeCalls().empty());

  tw.World().Find("Canvas/Play")->SetActive(false);
  tw.Tap({640, 360});
  tw.Step();
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(UiInputTest, ButtonSwitchedOffWhileHeldDoesNotFire) {
  Button* play = tw.World().Find("Canvas/Play")->GetComponent<Button>();
  tw.Input().PointerPressed({640, 360});
  tw.Step();
  // Changed between press and release: the button has to look at interactable again when the
  // pointer comes up, not just when it went down.
  play->interactable = false;
  tw.Input().PointerReleased({640, 360});
  tw.Step();
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(UiInputTest, GameCodeStillSeesEveryTap) {
  tw.Tap({640, 360});
  tw.Step();
  tw.Tap({50, 50});
  tw.Step();
  // One tap was on the button and one on empty space; a widget taking a press does not hide it
  // from PointerDown().
  EXPECT_EQ(menu->taps, 2);
}

TEST_F(UiInputTest, APressAnInteractableWidgetTakesIsNoWorldTap) {
  // The disabled button counts as world: it takes no press although its image is there. The label
  // covers the whole button and passes the press on to it.
  struct Case { const char* where; Vec2 at; bool world; } cases[] = {
      {"button", {640, 360}, false}, {"its label", {600, 350}, false}, {"switch", {940, 360}, false},
      {"disabled button", {340, 360}, true}, {"nothing", {50, 50}, true}};
  for (const Case& c : cases) {
    // The counter runs on through the cases, so each one is judged by its difference.
    int before = menu->worldTaps;
    tw.Tap(c.at);
    tw.Step();
    EXPECT_EQ(menu->worldTaps - before, c.world ? 1 : 0) << c.where;
  }
}

// A widget's keys click it while it is on screen; the key's own tap binding is then no world tap.
TEST_F(UiInputTest, AWidgetsKeyClicksItAndIsNoWorldTap) {
  Button* play = tw.World().Find("Canvas/Play")->GetComponent<Button>();
  Button* locked = tw.World().Find("Canvas/Locked")->GetComponent<Button>();
  play->keys = {Key::Enter};
  locked->keys = {Key::Space};
  // Enter is now both the Play button's key and a bound tap, so one key press could act twice.
  // While the button is shown, the click must win and the tap must not reach the world.
  tw.Input().AddTapBinding({this, Key::Enter, {0.1f, 0.1f}});
  struct Case { const char* what; Key key; bool playActive; int plays; int worldTaps; } cases[] = {
      {"shown button", Key::Enter, true, 1, 0},
      {"hidden button: the binding taps the world", Key::Enter, false, 0, 1},
      {"disabled button", Key::Space, true, 0, 0},
      {"a key no widget has", Key::Left, true, 0, 0}};
  for (const Case& c : cases) {
    // Set for each row, which also brings the button back after the row that hid it.
    play->Object().SetActive(c.playActive);
    TakeCalls();
    int before = menu->worldTaps;
    tw.PressKey(c.key);
    tw.Step();
    int plays = 0;
    // A click on Play also records "Pick 3", so counting "Play" alone gives one per click. The
    // locked button is bound to the same operation and would show up here if it fired.
    for (const std::string& call : TakeCalls()) plays += call == "Play" ? 1 : 0;
    EXPECT_EQ(plays, c.plays) << c.what;
    EXPECT_EQ(menu->worldTaps - before, c.worldTaps) << c.what;
  }
  // Bindings are removed by the owner they were added with, here this test object, before it goes
  // away.
  tw.Input().RemoveTapBindings(this);
}

TEST_F(UiInputTest, SwitchFlipsAndPassesItsNewState) {
  Toggle* sound = tw.World().Find("Canvas/Sound")->GetComponent<Toggle>();
  tw.Tap({940, 360});
  tw.Step();
  EXPECT_FALSE(sound->isOn);
  // The three bindings show the three ways an argument is settled: the new state where the scene
  // gives none, the scene's own "changed" where it does, and nothing for an operation without
  // parameters.
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SetSound off", "Say changed", "Play"}));
  tw.Tap({940, 360});
  tw.Step();
  EXPECT_TRUE(sound->isOn);
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"SetSound on", "Say changed", "Play"}));
  // Already on, so no change and no call. The next line does switch it off, silently, which is why
  // the later SetIsOn(true) is a real change and calls again.
  sound->SetIsOn(true);
  sound->SetIsOnWithoutNotify(false);
  EXPECT_TRUE(TakeCalls().empty());
  sound->SetIsOn(true);
  EXPECT_EQ(TakeCalls().front(), "SetSound on");
}

TEST_F(UiInputTest, TopmostWidgetTakesThePress) {
  // A later sibling over the button, and a panel over everything on a higher canvas.
  auto overlap = [&](SceneObject* parent, const std::string& name, bool button) {
    // Centred at x = 690, this covers 590 to 790 and the Play button 540 to 740: 560 hits Play
    // alone, 680 hits both.
    UiRect* r = Widget(name, parent, {50, 0}, {200, 100});
    r->Object().AddComponent<Image>();
    if (button) {
      r->Object().AddComponent<Button>()->onClick = {{menu->GetObject().GetRef(), "Say", Value(name)}};
    }
  };
  overlap(tw.World().Find("Canvas/Play")->Parent(), "Over", true);
  tw.Tap({560, 360});  // only the original button is here
  tw.Step();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Pick 3", "Play"}));
  tw.Tap({680, 360});
  tw.Step();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Say Over"}));

  SceneObject* popup = Canvas("Popup", 10);
  // Has an image but no button, and still stops the press: a widget need not react to block what
  // lies under it.
  overlap(popup, "Shade", false);
  tw.Tap({680, 360});
  tw.Step();
  EXPECT_TRUE(TakeCalls().empty()) << "a panel on top blocks what is under it";
}

TEST_F(UiInputTest, PressesGoThroughLabelsToTheirButton) {
  // The point is over both label and button, and the answer is the button component that will act,
  // not the text on top.
  EXPECT_EQ(Ui().HitTest({640, 360}), tw.World().Find("Canvas/Play")->GetComponent<Button>());
  EXPECT_EQ(Ui().HitTest({10, 10}), nullptr);
}

TEST_F(UiInputTest, CapturedPointerReachesNoWidget) {
  tw.Input().SetCaptured(true);
  tw.Tap({640, 360});
  tw.Step();
  // Released only after the step, because the capture must hold in the frame that handles the tap.
  tw.Input().SetCaptured(false);
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(UiInputTest, BindingToAGoneObjectIsLogged) {
  Button* play = tw.World().Find("Canvas/Play")->GetComponent<Button>();
  // From here on menu points to a destroyed object, so this test reads the log and never calls
  // TakeCalls().
  tw.World().Destroy(tw.World().Find("Menu"));
  tw.Step();
  play->Click();
  EXPECT_TRUE(tw.LogContains("button Canvas/Play: the target of \"Pick\" is gone"));
}

TEST_F(UiInputTest, BadBindingsAreContentErrors) {
  auto scene = [](const std::string& binding) {
    return R"({"objects": [{"name": "Menu", "components": [{"type": "MenuProbe"}]},
      {"name": "B", "components": [{"type": "UiRect"}, {"type": "Button", "onClick": [)" + binding + "]}]}]}";
  };
  // Paths count from 0: B is objects/1 and its Button components/1. A wrong member is named
  // itself, while a missing "operation" has no path of its own and is reported at the binding.
  const struct {
    std::string binding, path, mentions;
  } cases[] = {
      {R"({"target": "Menu", "operation": "Plya"})", "/objects/1/components/1/onClick/0/operation", "\"Plya\""},
      {R"({"target": "Nobody", "operation": "Play"})", "/objects/1/components/1/onClick/0/target", "\"Nobody\""},
      {R"({"target": "Menu", "operation": "Pick", "argument": [1]})", "/objects/1/components/1/onClick/0/argument",
       "argument"},
      {R"({"target": "Menu"})", "/objects/1/components/1/onClick/0", "operation"},
      {R"({"target": "Menu", "operation": "Play", "arg": 1})", "/objects/1/components/1/onClick/0/arg", "one of"},
  };
  for (auto& c : cases) {
    try {
      test::LoadSceneJson(tw.World(), scene(c.binding));
      // Reached only if the bad scene loaded without throwing.
      ADD_FAILURE() << c.binding;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.JsonPath(), c.path) << e.what();
      EXPECT_NE(e.Expected().find(c.mentions), std::string::npos) << e.what();
    }
  }
}

}  // namespace
