// The timing bar's test scene: stand-ins for the match controller and both fighters that only
// publish themselves (and count the enemy's attacks), and helpers to run exchanges and taps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "attack/MovingPart.h"
#include "attack/ResultText.h"
#include "attack/ResultTextControler.h"
#include "attack/StatusBar.h"
#include "fighters/EnemyControler.h"
#include "fighters/PlayerControler.h"
#include "match/GameController.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullMixer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace attacktest {

inline std::string FixturesDir() { return std::string(STRIKEBAR_SOURCE_ASSETS) + "/../tests/fixtures/attack"; }

// The real controller class with its own creation and frame steps left out: it publishes itself
// in play and shows its score on a text of its object.
struct AttackTestController : game::GameController {
  static void Describe(platform::ClassInfo<AttackTestController>& c) { c.Base<game::GameController>(); }
  void OnCreate() override {
    Instance = this;
    GSM = std::make_unique<game::GameStateManager>();
    GSM->gameState = game::GameState::Playing;
    scoreText = GetComponent<platform::Text>();
  }
  void OnFrame() override {}
};

struct AttackTestPlayer : game::PlayerControler {
  static void Describe(platform::ClassInfo<AttackTestPlayer>& c) { c.Base<game::PlayerControler>(); }
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override {}
  void OnFrame() override {}
};

// Counts the starts of its "Attack" routine, the one a miss asks for by name.
struct AttackTestEnemy : game::EnemyControler {
  static void Describe(platform::ClassInfo<AttackTestEnemy>& c) {
    c.Base<game::EnemyControler>();
    c.Routine("Attack", &AttackTestEnemy::CountAttack);
  }
  int attacks = 0;
  platform::Routine CountAttack() {
    ++attacks;
    co_return;
  }
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override {}
  void OnFrame() override {}
};

constexpr int SCREEN_H = 720;       // the test world's screen
constexpr float LOW_TAP_Y = 100;    // well below the top fifth
constexpr float START_UP = 1.2f;    // the fixture's 0.1 s before the sign plus its 1 s startDelay

struct BarScene {
  test::TestWorld tw;

  explicit BarScene(uint64_t seed = 1) : tw(seed) {
    auto& r = platform::Registry::Global();
    r.Register<AttackTestController>("AttackTestController");
    r.Register<AttackTestPlayer>("AttackTestPlayer");
    r.Register<AttackTestEnemy>("AttackTestEnemy");
    platform::AnimationLibrary::Global().SetRoot(FixturesDir() + "/anims");
    tw.LoadScene(FixturesDir() + "/Bar.json");
  }

  game::StatusBar& Bar() { return *game::StatusBar::instance; }
  game::MovingPart& Marker() { return *Find("Bar/Marker")->GetComponent<game::MovingPart>(); }
  platform::SceneObject& MarkerObject() { return *Find("Bar/Marker"); }
  platform::SceneObject& Zone() { return *Find("Bar/Zone"); }
  platform::SceneObject& Word() { return *Find("Result"); }
  game::GameController& Controller() { return *game::GameController::Instance; }
  AttackTestEnemy& Enemy() { return *static_cast<AttackTestEnemy*>(game::EnemyControler::instance.Get()); }
  std::string Picture() { return Word().GetComponent<platform::SpriteRenderer>()->Sprite(); }

  // By path from a root, inactive objects included.
  platform::SceneObject* Find(const std::string& path) {
    for (platform::SceneObject* r : tw.World().Roots()) {
      if (r->name == path) return r;
      if (!path.starts_with(r->name + "/")) continue;
      if (platform::SceneObject* child = r->FindChild(path.substr(r->name.size() + 1))) return child;
    }
    ADD_FAILURE() << "no " << path << " in the bar scene";
    return nullptr;
  }

  // The start-up has run and the first exchange waits for its tap.
  void StartFirstExchange() { tw.StepSeconds(START_UP); }

  // Stops the marker at this world x (the bar's y) so a tap is judged where it stands.
  void HoldMarkerAt(float worldX) {
    Marker().SetSpeed(0);
    platform::Vec3 p = MarkerObject().transform.Position();
    MarkerObject().transform.SetPosition({worldX, p.y, p.z});
  }

  // The tap is latched and judged in the next frame.
  void TapAndStep(float y = LOW_TAP_Y) {
    tw.Tap({640, y});
    tw.Step();
  }

  std::vector<std::string> PlayedClips() {
    auto& mixer = dynamic_cast<platform::NullMixer&>(tw.World().GetSystem<platform::AudioSystem>()->GetMixer());
    std::vector<std::string> out;
    for (const auto& p : mixer.Plays()) out.push_back(p.clip);
    return out;
  }
};

struct BarFixture : ::testing::Test, BarScene {};

}  // namespace attacktest
