// Keys that stand for taps: the tap lands in the same frame at the bound point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/ContentError.h"
#include "platform/input/KeyTapper.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

// Checks that a bound key press becomes a pointer press at a point given as fractions of the
// screen. Each test writes a small scene to a temporary file, loads it and reads the result from
// Input after a step, or from the error thrown by the load. The file name holds the process id, so
// parallel runs stay apart, but a second call in one process overwrites the first file.
std::string WriteScene(const std::string& body) {
  std::string path = ::testing::TempDir() + "/keytap_" + std::to_string(::getpid()) + ".json";
  std::ofstream(path) << body;
  return path;
}

TEST(KeyTapper, KeysTapTheirPointOnlyWhileActive) {
  test::TestWorld tw;
  tw.LoadScene(WriteScene(R"({"objects": [{"name": "Keys", "components": [{"type": "KeyTapper", "taps": [
      {"keys": ["Enter", "Up", "GamepadA"], "at": [0.5, 0.4]},
      {"keys": ["Left", "A", "DpadLeft"], "at": [0.25, 0.5]}]}]}]})"));
  // The points are the fractions times a 1280 by 720 screen: 0.5 * 1280 = 640 and 0.4 * 720 = 288.
  struct Case { Key key; Vec2 want; } cases[] = {
      {Key::Enter, {640, 288}}, {Key::GamepadA, {640, 288}}, {Key::A, {320, 360}}, {Key::DpadLeft, {320, 360}}};
  for (auto c : cases) {
    tw.PressKey(c.key);
    tw.Step();
    EXPECT_TRUE(Input::PointerDown()) << KeyName(c.key);
    EXPECT_EQ(Input::PointerPosition(), c.want) << KeyName(c.key);
    // No new press before this step, so the tap must last a single frame.
    tw.Step();
    EXPECT_FALSE(Input::PointerDown());
  }
  tw.World().Find("Keys")->SetActive(false);
  tw.PressKey(Key::Enter);
  tw.Step();
  EXPECT_FALSE(Input::PointerDown());
}

TEST(KeyTapper, UnknownKeyNameIsAContentError) {
  test::TestWorld tw;
  std::string file = WriteScene(
      R"({"objects": [{"name": "K", "components": [{"type": "KeyTapper", "taps": [{"keys": ["Enterr"], "at": [0.5, 0.5]}]}]}]})");
  try {
    tw.LoadScene(file);
    ADD_FAILURE();
  } catch (const ContentError& e) {
    EXPECT_EQ(e.JsonPath(), "/objects/0/components/0/taps/0/keys/0");
  }
}

}  // namespace
