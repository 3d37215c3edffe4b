// The orthographic camera's mapping between world units and screen pixels.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/PortraitPlace.h"

using namespace platform;

namespace {

// Sets a screen size and camera values, then compares the camera's projections and view rectangle
// with figures worked out by hand. The fixture supplies the world and the camera. orthographicSize
// is half the visible height in units, and screen y grows upwards from the bottom edge. minAspect
// sets the narrowest shape that is still fitted by height; below it the width is held instead.
struct CameraTest : ::testing::Test, test::RenderFixture {};

struct MapCase {
  int width, height;
  float size;
  Vec3 eye;
  Vec3 world;
  Vec2 pixels;
  float minAspect = 0;  // 0: the height is fixed whatever the shape
};

TEST_F(CameraTest, MapsWorldToScreenAndBack) {
  // At 720 pixels and size 5, 10 units fill the height, 72 pixels each, so x = -80/9 lies 640
  // pixels left of the centre, at 0. With size 4.5 and 16:9 on 720x1280, 16 units fill the width
  // at 45 pixels each, so y = 14.2222 lies 640 above the centre, at 1280.
  const MapCase cases[] = {
      {1280, 720, 5, {0, 0, 0}, {0, 0, 0}, {640, 360}},
      {1280, 720, 5, {0, 0, 0}, {0, 5, 0}, {640, 720}},                // top edge
      {1280, 720, 5, {0, 0, 0}, {-80.0f / 9, -5, 0}, {0, 0}},          // bottom-left corner
      {1280, 720, 5, {3, -1, -10}, {3, -1, 0}, {640, 360}},            // the camera's own spot
      {1000, 1000, 5, {0, 0, 0}, {5, -2.5f, 0}, {1000, 250}},          // square screen
      {720, 1280, 4, {1, 0, 0}, {2, 4, 0}, {360 + 160, 1280}},         // portrait, zoomed in
      // Narrower than 16:9, the 16:9 width stays in view: 720 pixels show 16 units across.
      {720, 1280, 4.5f, {0, 0, 0}, {-8, 0, 0}, {0, 640}, 16.0f / 9},
      {720, 1280, 4.5f, {0, 0, 0}, {0, 14.2222f, 0}, {360, 1280}, 16.0f / 9},
      {700, 700, 5, {0, 0, 0}, {80.0f / 9, 0, 0}, {700, 350}, 16.0f / 9},
      {2560, 720, 5, {0, 0, 0}, {0, 5, 0}, {1280, 720}, 16.0f / 9},  // wider: height-fitted as ever
  };
  for (const MapCase& c : cases) {
    tw.Input().SetScreenSize(c.width, c.height);
    camera->orthographicSize = c.size;
    camera->minAspect = c.minAspect;
    camera->Object().transform.SetPosition(c.eye);
    Vec2 px = camera->WorldToScreen(c.world);
    EXPECT_NEAR(px.x, c.pixels.x, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(px.y, c.pixels.y, 1e-3) << c.width << "x" << c.height;
    Vec3 back = camera->ScreenToWorld(c.pixels);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    // The result lies on the z = 0 plane even when the eye is at z = -10.
    EXPECT_EQ(back.z, 0);
  }
}

TEST_F(CameraTest, ViewIsAsWideAsTheScreensAspect) {
  // Turns the minimum shape off; otherwise 960x720, which is 4:3, would be fitted by width.
  camera->minAspect = 0;
  tw.Input().SetScreenSize(1280, 720);
  EXPECT_NEAR(camera->ViewRect().Size().x, 10 * 16.0f / 9, 1e-4);
  EXPECT_NEAR(camera->ViewRect().Size().y, 10, 1e-5);
  tw.Input().SetScreenSize(960, 720);
  EXPECT_NEAR(camera->ViewRect().Size().x, 10 * 4.0f / 3, 1e-4);
  EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 72);
}

// Leaves minAspect at the fixture's value, which the expected views put at 16:9. At 700x700 the
// width stays 17.78 units and the height grows from 10 to 17.78.
TEST_F(CameraTest, NarrowScreensShowMoreHeightInsteadOfCuttingTheSides) {
  const struct {
    int w, h;
    Vec2 view;
  } cases[] = {{1280, 720, {80.0f / 9 * 2, 10}}, {720, 1280, {80.0f / 9 * 2, 80.0f / 9 * 2 * 16 / 9}},
               {700, 700, {80.0f / 9 * 2, 80.0f / 9 * 2}}, {1920, 720, {10 * 1920.0f / 720, 10}}};
  for (auto& c : cases) {
    tw.Input().SetScreenSize(c.w, c.h);
    EXPECT_NEAR(camera->ViewRect().Size().x, c.view.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(camera->ViewRect().Size().y, c.view.y, 1e-3) << c.w << "x" << c.h;
  }
}

// Upright, a camera with a portrait width frames that much across, its eye moved by the offset;
// a world object with a portrait place moves there and back as the screen turns.
TEST_F(CameraTest, PortraitFramingAndPlaces) {
  camera->portraitWidth = 12.8f;
  camera->portraitOffset = {0, -2};
  SceneObject* bar = tw.Create("Bar");
  bar->transform.SetLocalPosition({1, -3, 0});
  auto* place = bar->AddComponent<PortraitPlace>();
  place->position = {PortraitPlace::UNSET, -8.5f, PortraitPlace::UNSET};
  tw.Input().SetScreenSize(390, 844);
  tw.Step();
  EXPECT_NEAR(camera->ViewRect().Size().x, 12.8f, 1e-4);
  EXPECT_NEAR(camera->ViewRect().Size().y, 12.8f * 844 / 390, 1e-3);
  EXPECT_NEAR(camera->ViewRect().Center().y, -2, 1e-5);
  // What counts as in view for the game stays the unframed view: a shot ends where it always did.
  EXPECT_NEAR(camera->PlayViewRect().Size().x, 160.0f / 9, 1e-3);
  EXPECT_NEAR(camera->PlayViewRect().Center().y, 0, 1e-5);
  Vec2 eye = camera->WorldToScreen({0, -2, 0});
  EXPECT_NEAR(eye.x, 195, 1e-3);
  EXPECT_NEAR(eye.y, 422, 1e-3);
  EXPECT_NEAR(camera->ScreenToWorld(eye).y, -2, 1e-4);
  EXPECT_EQ(bar->transform.LocalPosition(), Vec3(1, -8.5f, 0));
  tw.Input().SetScreenSize(1280, 720);
  tw.Step();
  EXPECT_NEAR(camera->ViewRect().Size().y, 10, 1e-4);
  EXPECT_NEAR(camera->ViewRect().Center().y, 0, 1e-5);
  EXPECT_EQ(bar->transform.LocalPosition(), Vec3(1, -3, 0));
}

TEST_F(CameraTest, MainIsTheFirstActiveCamera) {
  EXPECT_EQ(Camera::Main(), camera);
  SceneObject* second = tw.Create("Second");
  Camera* other = second->AddComponent<Camera>();
  camera->Object().SetActive(false);
  EXPECT_EQ(Camera::Main(), other);
  second->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

// A view of no height would mean dividing by zero; the result need only be finite, not any
// particular pixel.
TEST_F(CameraTest, ZeroSizeStaysFinite) {
  camera->orthographicSize = 0;
  Vec2 px = camera->WorldToScreen({1, 1, 0});
  EXPECT_TRUE(std::isfinite(px.x) && std::isfinite(px.y));
}

}  // namespace
