// A tap goes to one place in the shipped match: a press on a button is the button's alone, and
// each key taps only the exchange it is bound to.
#include <gtest/gtest.h>

#include "attack/MovingPart.h"
#include "attack/StatusBar.h"
#include "common/MatchStats.h"
#include "defend/ArrowScript.h"
#include "defend/MoveListController.h"
#include "GameRegistry.h"
#include "match/GameController.h"
#include "platform/ui/UiRect.h"
#include "support/TestWorld.h"

namespace {

using game::GameState;
using platform::Key;

struct TapRouting : ::testing::Test {
  test::TestWorld tw{3};
  game::GameController* gc = nullptr;

  void SetUp() override {
    game::MatchStats::Reset();
    game::InstallServicesHook(tw.World());
    tw.LoadScene("match");
    gc = game::GameController::Instance.Get();
    ASSERT_NE(gc, nullptr);
    tw.StepSeconds(2);  // the bar's ready sign is over: the first attack exchange waits for a tap
    ASSERT_TRUE(Bar().canTap);
  }

  game::StatusBar& Bar() { return *game::StatusBar::instance; }
  game::MovingPart& Marker() { return *Bar().movingPart->GetComponent<game::MovingPart>(); }
  GameState State() const { return gc->GSM->gameState; }

  // A quick click presses and releases within one frame; a finger rests a frame or more.
  void Click(const char* path, int heldFrames = 0) {
    platform::SceneObject* o = tw.World().Find(path);
    ASSERT_NE(o, nullptr) << path;
    platform::Vec2 at = o->GetComponent<platform::UiRect>()->ScreenRect().Center();
    tw.Input().PointerPressed(at);
    if (heldFrames > 0) tw.Step(heldFrames);
    tw.Input().PointerReleased(at);
    tw.Step();
  }
  void Key1(Key k) {
    tw.PressKey(k);
    tw.Step();
  }

  // The enemy counters: the match's own way into a defend row.
  game::MoveListController& OpenDefendRow() {
    gc->mode = game::MODE_DEF;
    gc->NextRound();
    tw.StepSeconds(0.6f);
    game::MoveListController* row = game::MoveListController::instance.Get();
    EXPECT_NE(row, nullptr);
    EXPECT_TRUE(row && row->GetObject().ActiveInHierarchy() && row->canPress);
    return *row;
  }
};

TEST_F(TapRouting, PauseAndResumeDuringADefendRowLeaveTheRowOpen) {
  game::MoveListController& row = OpenDefendRow();
  for (int held : {0, 1, 5}) {
    Click("Canvas/PauseButton", held);
    EXPECT_EQ(State(), GameState::Paused) << "held " << held;
    Click("Canvas/PausePanel/Card/ResumeButton", held);
    EXPECT_EQ(State(), GameState::Playing) << "held " << held;
    EXPECT_TRUE(row.canPress) << "held " << held << ": the click ended the row";
    EXPECT_EQ(row.currentStep, 0) << "held " << held;
  }
  // The row still takes the arrows' keys afterwards.
  Key1(row.arrows[0]->currentDirection == "right" ? Key::Right : Key::Left);
  EXPECT_EQ(row.currentStep, 1);
}

TEST_F(TapRouting, ResumeClickIsNotABarTap) {
  for (int held : {0, 1}) {
    Click("Canvas/PauseButton", held);
    ASSERT_EQ(State(), GameState::Paused);
    Click("Canvas/PausePanel/Card/ResumeButton", held);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_TRUE(Bar().canTap) << "held " << held << ": the click on Resume was judged as a tap on the bar";
    EXPECT_NE(Marker().moveSpeed, 0);
  }
}

TEST_F(TapRouting, OnlyTheBarsKeysTapTheBar) {
  // The arrows' keys do nothing during an attack exchange: no press reaches anyone.
  for (Key k : {Key::Left, Key::Right, Key::A, Key::D, Key::DpadLeft, Key::DpadRight}) {
    Key1(k);
    EXPECT_FALSE(platform::Input::PointerDown()) << platform::KeyName(k);
    EXPECT_TRUE(Bar().canTap) << platform::KeyName(k) << " was judged as a bar tap";
  }
  Key1(Key::Enter);
  EXPECT_FALSE(Bar().canTap) << "Enter is the bar's key";
}

TEST_F(TapRouting, ArrowsKeysTapTheirHalfOnlyWhileARowIsUp) {
  game::MoveListController& row = OpenDefendRow();
  Key1(Key::Enter);  // the bar's key is off while the bar is hidden
  EXPECT_FALSE(platform::Input::PointerDown());
  EXPECT_EQ(row.currentStep, 0);
  EXPECT_TRUE(row.canPress);
  Key1(row.arrows[0]->currentDirection == "right" ? Key::D : Key::A);
  EXPECT_EQ(row.currentStep, 1);
  // While paused the keys land nowhere: not on the row, not on the pause panel's buttons.
  Click("Canvas/PauseButton");
  ASSERT_EQ(State(), GameState::Paused);
  for (Key k : {Key::Left, Key::Right}) {
    Key1(k);
    EXPECT_EQ(State(), GameState::Paused) << platform::KeyName(k);
  }
  EXPECT_EQ(row.currentStep, 1);
  EXPECT_TRUE(row.canPress);
}

}  // namespace
