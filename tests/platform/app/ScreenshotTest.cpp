// The showcase scene: the program draws it as a real picture without any display, and its
// widgets answer taps.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullMixer.h"
#include "platform/prefs/TempFolder.h"
#include "platform/render/sdl/SdlHandles.h"
#include "platform/render/sdl/SurfaceConvert.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Looks at the showcase scene in two ways: one test runs the built program as a separate process
// and examines the PNG it leaves, the other loads the scene in this process and taps its widgets.
// The picture is judged by counting distinct colours, not against a stored image, so small drawing
// changes do not break it. Rgb packs the first three bytes of a pixel into one number for those
// sets; alpha is dropped, so pixels that differ only in alpha count as one colour.
uint32_t Rgb(const RgbaImage& img, int x, int y) {
  const uint8_t* p = img.At(x, y);
  return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

TEST(Screenshot, HeadlessShowcaseFrameIsAFullPicture) {
  testsupport::TempFolder tmp;
  std::string png = tmp.File("showcase.png");
  // Both display variables are removed from the child's environment, so a desktop session that
  // runs the tests cannot lend the program a display.
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + tmp.Path() + " " + STRIKEBAR_BINARY +
                    " --headless --scene showcase --screenshot " + png + " --at-frame 60 --frames 61 --data-dir " +
                    tmp.File("data") + " 2>" + tmp.File("err.txt");
  // std::system returns a wait status, not the exit code, so WIFEXITED has to hold before
  // WEXITSTATUS means anything.
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << testsupport::TempFolder::Read(tmp.File("err.txt"));
  EXPECT_EQ(testsupport::TempFolder::Read(tmp.File("err.txt")), "");

  SurfacePtr surface(IMG_Load(png.c_str()));
  ASSERT_TRUE(surface) << IMG_GetError();
  EXPECT_EQ(surface->w, 1280);
  EXPECT_EQ(surface->h, 720);
  RgbaImage img = ImageFromSurface(surface.get());
  std::set<uint32_t> colours;
  // A step of 9 samples 143 by 80 points of the 1280 by 720 picture, 11440 in all.
  for (int y = 0; y < img.height; y += 9)
    for (int x = 0; x < img.width; x += 9) colours.insert(Rgb(img, x, y));
  // Shapes in many tints, a gradient and anti-aliased text give hundreds; a blank or
  // single-panel frame gives a handful.
  EXPECT_GT(colours.size(), 200u);
  // The left half (world sprites) and the right half (the widget panel) both hold a picture.
  for (int x0 : {0, 640}) {
    std::set<uint32_t> half;
    // The columns run from 20 to 615 and from 660 to 1255, so the strip around the middle counts
    // for neither half.
    for (int y = 100; y < 700; y += 5)
      for (int x = x0 + 20; x < x0 + 620; x += 5) half.insert(Rgb(img, x, y));
    EXPECT_GT(half.size(), 50u) << "half from x " << x0;
  }
  EXPECT_EQ(testsupport::TempFolder::Read(tmp.File("data/strikebar.log")).find("error: "), std::string::npos);
}

TEST(Showcase, ButtonPlaysTheSpeakersClipAndSwitchesFlip) {
  test::TestWorld tw;
  tw.LoadScene("showcase");
  auto& mixer = dynamic_cast<NullMixer&>(tw.World().GetSystem<AudioSystem>()->GetMixer());
  auto centre = [&](const char* path) {
    SceneObject* o = tw.World().Find(path);
    EXPECT_NE(o, nullptr) << path;
    // A wrong path is reported as a failure and yields a default point, so the lookup itself does
    // not dereference null.
    return o ? o->GetComponent<UiRect>()->ScreenRect().Center() : Vec2{};
  };
  tw.Tap(centre("Canvas/Panel/Sound button"));
  tw.Step(2);
  ASSERT_EQ(mixer.Plays().size(), 1u);
  EXPECT_EQ(mixer.Plays()[0].clip, "coin");

  Toggle* on = tw.World().Find("Canvas/Panel/Switch on")->GetComponent<Toggle>();
  Toggle* off = tw.World().Find("Canvas/Panel/Switch off")->GetComponent<Toggle>();
  EXPECT_TRUE(on->isOn);
  EXPECT_FALSE(off->isOn);
  tw.Tap(centre("Canvas/Panel/Switch off"));
  tw.Step(2);
  // Turning the second switch on leaves the first one on: the two do not act as an exclusive
  // group.
  EXPECT_TRUE(off->isOn);
  EXPECT_TRUE(on->isOn);
}

}  // namespace
