// The window on SDL's dummy video driver: display check, events pumped into the world, the
// drawable size reaching input, fullscreen switching, quitting, and frames read back as PNG.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/app/sdl/SdlWindow.h"
#include "platform/services/Application.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Runs SdlWindow without a screen and works it from both ends. Events pushed onto SDL's queue
// travel through PumpEvents into a TestWorld, and a DrawList travels through Present to pixels
// that are read back or saved. The video driver comes from an environment variable that must be
// set before a window opens. Windows are locals of the test body, so they are destroyed before
// TearDown removes that variable. The Open helper supplies a catalogue with the single sprite
// "box".
struct DummyVideo : ::testing::Test {
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Application::ResetQuit();
  }
  void TearDown() override {
    Application::ResetQuit();
    unsetenv("SDL_VIDEODRIVER");
  }
  std::unique_ptr<SdlWindow> Open(int w = 640, int h = 360) {
    WindowOptions options;
    options.width = w;
    options.height = h;
    std::string error;
    SpriteDesc box;
    box.name = "box";
    auto window = SdlWindow::Open(options, {box}, error);
    EXPECT_TRUE(window) << error;
    return window;
  }
  // SDL_PushEvent copies the event into the queue, so the parameter may go away on return. A
  // failed ASSERT here leaves only this helper, not the calling test.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
};

TEST_F(DummyVideo, DisplayCheckFollowsTheVideoDriver) {
  EXPECT_TRUE(SdlWindow::HasDisplay());
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(SdlWindow::HasDisplay());
  std::string error;
  EXPECT_FALSE(SdlWindow::Open(WindowOptions{}, {}, error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

TEST(SdlWindowDrivers, StandInDriversCountOnlyWhenAskedFor) {
  struct Case { const char* driver; const char* requested; bool shows; };
  // A null or empty request means no driver was asked for. Drivers that show nothing, such as
  // offscreen, then do not count, but they do when requested by name. With no driver at all the
  // answer is false whatever was requested.
  for (Case c : {Case{"x11", nullptr, true}, {"wayland", "", true}, {"KMSDRM", nullptr, true},
                 {"offscreen", nullptr, false}, {"dummy", "", false}, {"evdev", nullptr, false},
                 {"offscreen", "offscreen", true}, {"dummy", "dummy", true}, {nullptr, "x11", false}})
    EXPECT_EQ(SdlWindow::ShowsWindows(c.driver, c.requested), c.shows) << (c.driver ? c.driver : "none");
}

TEST_F(DummyVideo, PumpFeedsInputAndStopsOnQuit) {
  test::TestWorld tw;
  auto window = Open();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->Accelerated());  // the dummy driver has only the software renderer
  // The queue holds none of the test's own events yet; this first pump is what hands the drawable
  // size to the input.
  EXPECT_TRUE(window->PumpEvents(tw.World()));
  EXPECT_EQ(tw.Input().Width(), window->DrawableWidth());
  EXPECT_EQ(tw.Input().Height(), window->DrawableHeight());
  EXPECT_EQ(window->DrawableWidth(), 640);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 10;
  click.button.y = 20;
  Push(click);
  EXPECT_TRUE(window->PumpEvents(tw.World()));
  tw.Step();
  tw.World().MakeCurrent();
  EXPECT_TRUE(Input::KeyDown(Key::Back));
  EXPECT_TRUE(Input::PointerDown());
  // Row 20 is taken at its centre, 20.5 down from the top, which is 339.5 up from the bottom.
  EXPECT_FLOAT_EQ(Input::PointerPosition().y, 360 - 20.5f);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  // A false result tells the caller's loop to stop.
  EXPECT_FALSE(window->PumpEvents(tw.World()));
}

TEST_F(DummyVideo, F11SwitchesFullscreenBothWays) {
  test::TestWorld tw;
  auto window = Open();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->Fullscreen());
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  Push(f11);
  window->PumpEvents(tw.World());
  EXPECT_TRUE(window->Fullscreen());
  Push(f11);
  window->PumpEvents(tw.World());
  EXPECT_FALSE(window->Fullscreen());
}

TEST_F(DummyVideo, StartsFullscreenAndComesBackToTheAskedSize) {
  WindowOptions options;
  options.width = 640;
  options.height = 360;
  options.fullscreen = true;
  options.fps = 30;
  std::string error;
  auto window = SdlWindow::Open(options, {}, error);
  ASSERT_TRUE(window) << error;
  EXPECT_TRUE(window->Fullscreen());
  EXPECT_EQ(window->FrameRateLimit(), 30);
  test::TestWorld tw;
  window->SetFullscreen(false);
  // The pump has to come before the size checks, because the input learns the restored window size
  // there.
  window->PumpEvents(tw.World());
  EXPECT_FALSE(window->Fullscreen());
  EXPECT_EQ(tw.Input().Width(), 640);
  EXPECT_EQ(tw.Input().Height(), 360);
}

TEST_F(DummyVideo, PresentedFramesCanBeSavedAfterTheyAreShown) {
  auto window = Open(320, 200);
  ASSERT_TRUE(window);
  DrawList list;
  list.width = window->DrawableWidth();
  list.height = window->DrawableHeight();
  list.clearColor = {0, 0, 1, 1};
  DrawCommand c;
  c.sprite = "box";
  c.center = {50, 150};
  c.size = {40, 40};
  c.tint = {1, 0, 0, 1};
  list.commands.push_back(c);
  window->Present(list);
  // The first measurement has no earlier one to subtract, so it returns a fixed step of 1/60 s.
  EXPECT_NEAR(window->MeasureFrame(), 1.0f / 60, 1e-6f);

  // The image counts rows from the top while the DrawList counts from the bottom. The box covers
  // 130 to 170 upwards, which is rows 30 to 70 here.
  RgbaImage pixels = window->Backend().ReadPixels();
  ASSERT_EQ(pixels.width, 320);
  EXPECT_EQ(pixels.At(50, 50)[0], 255);  // 150 up from the bottom of 200
  // This point lies outside the box, so it shows the blue clear colour.
  EXPECT_EQ(pixels.At(300, 190)[2], 255);

  // The process id keeps test processes that run side by side from sharing a file.
  std::string path = (std::filesystem::temp_directory_path() / ("strikebar-window-" + std::to_string(getpid()) + ".png")).string();
  ASSERT_TRUE(window->Screenshot(path));
  SurfacePtr png(IMG_Load(path.c_str()));
  // Deleted before the assertions, so a failed one cannot leave the file behind; the surface
  // already holds the pixels.
  std::remove(path.c_str());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->w, 320);
  EXPECT_EQ(png->h, 200);
}

}  // namespace
