// The first scene built beside the window's opening: the window stays on the calling thread,
// and whatever goes wrong on either side comes out there, with the other side finished.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>
#include <thread>

#include "platform/app/BesideOpening.h"
#include "platform/core/ContentError.h"

namespace {

using platform::OpenBesideBuild;

TEST(BesideOpening, OpensOnTheCallingThreadAndBuildsOnAnother) {
  std::thread::id caller = std::this_thread::get_id(), opener, builder;
  std::latch bothRunning(2);  // neither side waits for the other to end before starting
  bool opened = OpenBesideBuild(
      [&] {
        opener = std::this_thread::get_id();
        bothRunning.arrive_and_wait();
        return true;
      },
      [&] {
        builder = std::this_thread::get_id();
        bothRunning.arrive_and_wait();
      });
  EXPECT_TRUE(opened);
  EXPECT_EQ(opener, caller);
  EXPECT_NE(builder, caller);
}

TEST(BesideOpening, ABadSceneIsThrownOnTheCallingThread) {
  EXPECT_THROW(OpenBesideBuild([] { return true; }, [] { throw platform::ContentError("menu.json", "/objects", "bad"); }),
               platform::ContentError);
}

TEST(BesideOpening, AWindowThatCannotOpenIsTheFailureTold) {
  bool opened = true;
  EXPECT_NO_THROW(opened = OpenBesideBuild([] { return false; }, [] { throw std::runtime_error("scene"); }));
  EXPECT_FALSE(opened);
}

TEST(BesideOpening, WhatTheOpeningThrowsComesOutAfterTheBuildHasEnded) {
  std::latch opening(1);
  std::atomic<bool> built = false;
  EXPECT_THROW(OpenBesideBuild(
                   [&]() -> bool {
                     opening.count_down();
                     throw platform::ContentError("font.ttf", "", "cannot open");
                   },
                   [&] {
                     opening.wait();  // still building when the opening gives up
                     built = true;
                   }),
               platform::ContentError);
  EXPECT_TRUE(built);
}

}  // namespace
