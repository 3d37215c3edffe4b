// Shared pieces of the animation tests: a probe script that records the events it receives,
// a stand-in for a renderer's Animatable side, and a fixture loading clips from tests/fixtures.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/anim/Animatable.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Script.h"
#include "support/TestWorld.h"

namespace animtest {

inline std::vector<std::string>& Received() {
  static std::vector<std::string> lines;
  return lines;
}

inline std::string FixturesDir() { return std::string(STRIKEBAR_SOURCE_ASSETS) + "/../tests/fixtures/anims"; }

// Records "label:Operation:argument@stateTime" for every event that reaches it.
class AnimProbe : public platform::Script {
 public:
  static void Describe(platform::ClassInfo<AnimProbe>& c) {
    c.Field("label", &AnimProbe::label);
    c.Operation("Mark", &AnimProbe::Mark);
    c.Operation("Hit", &AnimProbe::Hit);
    c.Operation("CastAtk", &AnimProbe::CastAtk);
    c.Operation("Flag", &AnimProbe::Flag);
    c.Operation("Ping", &AnimProbe::Ping);
    c.Operation("Vanish", &AnimProbe::Vanish);
    c.Routine("Count", &AnimProbe::Count);
  }
  std::string label;

  void Mark(const std::string& s) { Record("Mark:" + s); }
  void Hit(int32_t n) { Record("Hit:" + std::to_string(n)); }
  void CastAtk(float damage) { Record("CastAtk:" + Number(damage)); }
  void Flag(bool on) { Record(on ? "Flag:true" : "Flag:false"); }
  void Ping() { Record("Ping"); }
  void Vanish() {
    Record("Vanish");
    GetWorld().Destroy(&GetObject());
  }
  platform::Routine Count() {
    Record("Count");
    co_await platform::WaitSeconds(10);
  }

  static std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
  }

 private:
  void Record(const std::string& what) {
    auto* player = GetObject().GetComponent<platform::AnimationPlayer>();
    std::string at = player ? "@" + Number(player->StateTime()) : "";
    Received().push_back((label.empty() ? "" : label + ":") + what + at);
  }
};

// What a sprite renderer shows to the animation player.
class FakeLook : public platform::Component, public platform::Animatable {
 public:
  void SetAnimColor(platform::Color c) override { color = c; }
  platform::Color GetAnimColor() const override { return color; }
  void SetAnimSprite(const std::string& s) override { sprite = s; }
  platform::Color color{0.5f, 0.5f, 0.5f, 1};
  std::string sprite;
};

struct AnimFixture : ::testing::Test {
  AnimFixture() {
    platform::Registry::Global().Register<AnimProbe>("AnimProbe");
    platform::Registry::Global().Register<FakeLook>("AnimFakeLook");
    platform::AnimationLibrary::Global().SetRoot(FixturesDir());
    Received().clear();
  }

  // An object with a probe and a player of `clip` that waits for Play.
  platform::AnimationPlayer* MakePlayer(const std::string& clip, const std::string& name = "Hero") {
    platform::SceneObject* o = tw.Create(name);
    o->AddComponent<AnimProbe>();
    auto* p = o->AddComponent<platform::AnimationPlayer>();
    p->playOnStart = false;
    p->SetClip(platform::AnimationLibrary::Global().Get(clip));
    return p;
  }
  // One frame whose real step is `seconds` (dyadic steps keep event times exact).
  void Advance(float seconds) { tw.World().Step(seconds); }
  std::vector<std::string> TakeReceived() {
    std::vector<std::string> out;
    out.swap(Received());
    return out;
  }
  static int LogLinesContaining(const std::string& text) {
    int n = 0;
    for (auto& line : platform::Log::Lines()) n += line.find(text) != std::string::npos;
    return n;
  }

  test::TestWorld tw;
};

using Lines = std::vector<std::string>;

}  // namespace animtest
