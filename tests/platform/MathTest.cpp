/*
 * Checks that a rotation survives the trip through Euler angles, and that a half turn about y
 * reverses the x axis.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"

using platform::Quat;
using platform::Vec3;

TEST(Math, EulerRoundTripAndFacingPose) {
  struct Case { float x, y, z; } cases[] = {{0, 0, 0}, {0, 180, 0}, {0, 0, 90}, {30, 45, 60}, {0, 90, 270}};
  for (auto c : cases) {
    Vec3 e = Quat::Euler(c.x, c.y, c.z).EulerAngles();
    Quat a = Quat::Euler(c.x, c.y, c.z), b = Quat::Euler(e);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f) << c.x << "," << c.y << "," << c.z;
  }
  Quat left = Quat::Euler(0, 180, 0);
  EXPECT_NEAR(left.y, 1.0f, 1e-6f);
  Vec3 r = left.Rotate({1, 0, 0});
  EXPECT_NEAR(r.x, -1.0f, 1e-5f);
}
