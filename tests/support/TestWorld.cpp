// Headless worlds for tests.
#include "support/TestWorld.h"

#include "GameRegistry.h"
#include "platform/app/Runtime.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"

namespace test {

std::string TestWorld::AssetsDir() { return STRIKEBAR_SOURCE_ASSETS; }

TestWorld::TestWorld(uint64_t seed, const std::string& prefsPath) : prefs_(prefsPath) {
  // The store is filled and made current before the world is built, so the systems installed below
  // can already read it.
  prefs_.Load();
  platform::RegisterRuntimeClasses();
  game::RegisterGameClasses();
  platform::Log::Clear();
  platform::Prefs::Use(&prefs_);
  platform::Random::Seed(seed);
  world_ = std::make_unique<platform::World>();
  platform::RuntimeOptions opts;
  opts.assetsDir = AssetsDir();
  platform::InstallSystems(*world_, opts);
  SetClockMillis(clockNowMillis_);
}

TestWorld::~TestWorld() {
  // The world goes first, while its store and clock are still in place. The clock's source points
  // into this object, so it must be replaced before the object is gone.
  world_.reset();
  platform::Prefs::Use(nullptr);
  platform::Clock::UseSystem();
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Step(STEP);
}

void TestWorld::StepSeconds(float seconds) {
  // Rounds up to whole frames: 0.01 s is 0.6 frames and gives 1, while 0.2 s is 12 and stays 12.
  // Zero or less still steps one frame.
  int frames = static_cast<int>(seconds / STEP + 0.999f);
  Step(frames < 1 ? 1 : frames);
}

void TestWorld::LoadScene(const std::string& nameOrPath) {
  auto* sm = world_->GetSystem<platform::SceneManager>();
  if (nameOrPath.size() > 5 && nameOrPath.ends_with(".json")) {
    // This branch clears the old objects itself before it reads the file.
    world_->DestroyAllForLoad();
    platform::LoadSceneFile(*world_, nameOrPath);
  } else {
    sm->LoadNow(*world_, nameOrPath);
  }
}

void TestWorld::Tap(platform::Vec2 pixels) {
  Input().PointerPressed(pixels);
  Input().PointerReleased(pixels);
}

void TestWorld::SetClock(int64_t unixSeconds, int localOffsetSeconds) {
  SetClockMillis(unixSeconds * 1000, localOffsetSeconds);
}

void TestWorld::SetClockMillis(int64_t unixMillis, int localOffsetSeconds) {
  clockNowMillis_ = unixMillis;
  // The source keeps a pointer to the member, so it reads the present value at each call.
  int64_t* now = &clockNowMillis_;
  platform::Clock::SetSourceMillis([now] { return *now; }, localOffsetSeconds);
}

}  // namespace test
