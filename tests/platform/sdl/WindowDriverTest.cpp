// The window opened while the world's first scene is being built (SDL's dummy video and audio
// drivers): a voice the build starts still reaches the device, and the world draws into the
// window only once the driver is connected after the build.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/app/WindowDriver.h"
#include "platform/app/sdl/SdlWindow.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/LateMixer.h"
#include "platform/render/RenderSystem.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

struct DummyDrivers : ::testing::Test {
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
};

TEST_F(DummyDrivers, AVoiceStartedBeforeTheWindowOpensMovesToTheDevice) {
  test::TestWorld tw;
  World& world = tw.World();
  WindowDriver driver([] {
    WindowOptions options;
    options.width = 320;
    options.height = 200;
    options.audio = true;
    SpriteDesc box;
    box.name = "box";
    std::string error;
    auto window = SdlWindow::Open(options, {box}, error);
    EXPECT_TRUE(window) << error;
    return window;
  });
  driver.Attach(world);
  auto* late = dynamic_cast<LateMixer*>(&world.GetSystem<AudioSystem>()->GetMixer());
  ASSERT_TRUE(late) << "the sound stand-in is in place before the scene is built";
  std::vector<float> samples(static_cast<size_t>(AudioClip::SAMPLE_RATE));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.05f * static_cast<float>(i));
  int music = late->Play(std::make_shared<AudioClip>("music", std::move(samples)), 0.5f, true);

  auto* render = world.GetSystem<RenderSystem>();
  ASSERT_TRUE(driver.Open());
  EXPECT_EQ(render->Backend(), nullptr) << "opening touches no world";
  driver.Connect(world);
  EXPECT_NE(render->Backend(), nullptr);

  // The device opens on a thread of its own; the frames ask after it.
  for (int i = 0; i < 5000 && !late->Settled(); ++i) {
    tw.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(late->Settled());
  if (!late->HasDevice()) GTEST_SKIP() << "the dummy audio driver could not be opened";
  EXPECT_TRUE(late->IsPlaying(music));
}

}  // namespace
