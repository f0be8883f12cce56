/*
 * Pins down the conventions other code can lean on: rotation direction, angle range, rounding,
 * clamping and damping.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace strikeline;

TEST(MathTest, EulerFollowsTheLeftHandedConventions) {
  const Vector3 f = Quat::Euler(0, 90, 0) * Vec3::forward;  // positive yaw turns +z towards +x
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90, 1e-4);
  // Angles come back in positive form, so -10 reads as 350.
  EXPECT_NEAR(Quat::ToEuler(Quat::Euler(0, 0, -10)).z, 350, 1e-3);
  const Vector3 e = Quat::ToEuler(Quat::Euler(20, 30, 40));
  EXPECT_NEAR(e.x, 20, 1e-3);
  EXPECT_NEAR(e.y, 30, 1e-3);
  EXPECT_NEAR(e.z, 40, 1e-3);
}

TEST(MathTest, RoundingAndClampingRules) {
  struct Case {
    double v;
    int rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {12.5, 12}, {13.5, 14}, {-0.5, 0}, {2.6, 3}};
  for (auto c : cases) EXPECT_EQ(Mathf::RoundToInt(c.v), c.rounded) << c.v;
  EXPECT_EQ(Mathf::InverseLerp(0, 10, 20), 1);
  EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
  // Zero counts as positive.
  EXPECT_EQ(Mathf::Sign(0), 1);
}

TEST(MathTest, SmoothDampConvergesWithoutOvershoot) {
  float v = 0, x = 0;
  for (int i = 0; i < 300; ++i) {
    // v carries the velocity from call to call, so it must persist across the loop; 300 steps make
    // 5 s.
    x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1000, 1 / 60.0f);
    ASSERT_LE(x, 10.0f);
  }
  EXPECT_NEAR(x, 10, 1e-2);
}
