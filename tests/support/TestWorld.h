// A headless runtime for tests: builds a world with the runtime's systems, loads scene files
// or builds objects in code, steps fixed frames, injects taps and keys, fixes clock and seed.
// Its preference store lives in memory, or in a file when a path is given (see DiskWorld).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"

namespace test {

class TestWorld {
 public:
  static constexpr float STEP = 1.0f / 60.0f;
  // With a prefsPath the store is read from that file now and saved to it by the game.
  explicit TestWorld(uint64_t seed = 1, const std::string& prefsPath = "");
  ~TestWorld();

  platform::World& World() { return *world_; }
  platform::Input& Input() { return *world_->GetSystem<platform::Input>(); }

  void Step(int frames = 1);
  void StepSeconds(float seconds);  // whole frames covering at least this much real time
  // Loads a scene file by name from assets/scenes (or a path ending in .json) at once.
  void LoadScene(const std::string& nameOrPath);

  platform::SceneObject* Create(const std::string& name, platform::SceneObject* parent = nullptr) {
    return world_->CreateObject(name, parent);
  }

  // A tap is a press and release in the next frame, at pixels from the bottom-left.
  void Tap(platform::Vec2 pixels);
  void PressKey(platform::Key key) { Input().KeyPressed(key); }
  void SetClock(int64_t unixSeconds, int localOffsetSeconds = 0);
  void SetClockMillis(int64_t unixMillis, int localOffsetSeconds = 0);

  bool LogContains(const std::string& text) const { return platform::Log::Contains(text); }
  int LogCount(const std::string& line) const { return platform::Log::Count(line); }

  static std::string AssetsDir();
  // The preference store, current for the life of this world.
  platform::PreferenceStore& Prefs() { return prefs_; }

 private:
  platform::PreferenceStore prefs_;
  std::unique_ptr<platform::World> world_;
  int64_t clockNowMillis_ = 1767225600000;  // 2026-01-01T00:00:00Z
};

}  // namespace test
