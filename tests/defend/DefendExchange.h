// A defend exchange loaded from the fixture scene, with taps by side and readers for what the
// row, its arrows, the countdown dial, the click sound and the result word show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attack/ResultTextControler.h"
#include "common/TypeText.h"
#include "defend/ArrowScript.h"
#include "defend/DefendCounter.h"
#include "defend/DefendStandIns.h"
#include "defend/MoveListController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullMixer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace defendtest {

// The arrow pictures of the fixture, by their meaning.
inline const std::vector<std::string> PICTURES = {"arrow", "diamond", "check", "cross", "star", "ring"};
enum Picture { LEFT, RIGHT, PRESSED_RIGHT, PRESSED_WRONG, LEFT_INVERTED, RIGHT_INVERTED, NONE };

inline std::string FixtureScene() {
  return std::string(STRIKEBAR_SOURCE_ASSETS) + "/../tests/fixtures/defend/MoveList.json";
}

class DefendExchange {
 public:
  explicit DefendExchange(uint64_t seed = 1) : tw(seed) {
    RegisterStandIns();
    Calls().clear();
    tw.LoadScene(FixtureScene());
    EXPECT_TRUE(game::ResultTextControler::instance) << "the result feedback did not publish itself";
    tw.Step();
    errorsAtStart = platform::Log::ErrorCount();
  }

  test::TestWorld tw;
  int errorsAtStart = 0;

  platform::SceneObject& RowObject() { return *Root("MoveList"); }
  game::MoveListController& Row() { return *RowObject().GetComponent<game::MoveListController>(); }
  game::ArrowScript& Arrow(int i) { return *Row().arrows.at(static_cast<size_t>(i)); }
  platform::SceneObject& DialObject() { return *Root("Hud")->FindChild("Dial"); }
  game::DefendCounter& Counter() { return *DialObject().GetComponent<game::DefendCounter>(); }
  float Fill() { return Root("Hud")->FindChild("Dial/Fill")->GetComponent<platform::Image>()->fillAmount; }
  game::GameController& Match() { return *game::GameController::Instance; }

  // Opens a defend exchange the way the match does: by activating the row.
  void Open() { RowObject().SetActive(true); }

  Picture Shown(int i) {
    const std::string& s = Arrow(i).GetComponent<platform::SpriteRenderer>()->Sprite();
    for (size_t p = 0; p < PICTURES.size(); ++p)
      if (PICTURES[p] == s) return static_cast<Picture>(p);
    return NONE;
  }

  // Taps at pixels and runs the frame that takes the tap.
  void TapAt(float x, float y = 100) {
    tw.Tap({x, y});
    tw.Step();
  }
  void TapSide(const std::string& side, float y = 100) {
    float w = static_cast<float>(platform::Input::ScreenWidth());
    TapAt(side == "right" ? w * 0.75f : w * 0.25f, y);
  }
  const std::string& Expected() { return Arrow(Row().currentStep).currentDirection; }
  void TapRight() { TapSide(Expected()); }
  void TapWrong() { TapSide(Expected() == "right" ? "left" : "right"); }

  int Clicks() {
    auto& mixer = dynamic_cast<platform::NullMixer&>(tw.World().GetSystem<platform::AudioSystem>()->GetMixer());
    return static_cast<int>(mixer.PlayCount("clickSound"));
  }

  // The picture of the result word, empty while it is hidden.
  std::string Word() {
    platform::SceneObject* word = Root("Result")->FindChild("Word");
    return word->ActiveInHierarchy() ? word->GetComponent<platform::SpriteRenderer>()->Sprite() : "";
  }
  int NewErrors() const { return platform::Log::ErrorCount() - errorsAtStart; }

  // Runs frames until the exchange has ended or the limit passes; returns the frames run.
  int StepUntilEnded(int limit) {
    int frames = 0;
    while (Row().canPress && frames < limit) {
      tw.Step();
      ++frames;
    }
    return frames;
  }

 private:
  platform::SceneObject* Root(const std::string& name) {
    for (platform::SceneObject* r : tw.World().Roots())
      if (r->name == name && !r->IsDestroyed()) return r;
    ADD_FAILURE() << "no " << name << " in the fixture scene";
    return nullptr;
  }
};

}  // namespace defendtest
