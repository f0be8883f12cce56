/*
 * Checks the time format, the xorshift generator and the 2D rotation helper against fixed tables.
 * The generator step is tested on explicit state words, and the random number built for callers
 * only for change.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/util/Helper.h"

namespace {

TEST(HelperTest, ToHourFormat) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // The hour field appears only from 3600 seconds on. 90061 is 86400 + 3661, so it prints the same
  // text as 3661.
  for (const Case& c : std::vector<Case>{{0, "00:00"},
                                         {59, "00:59"},
                                         {3599, "59:59"},
                                         {3600, "01:00:00"},
                                         {3661, "01:01:01"},
                                         {86399, "23:59:59"},
                                         {90061, "01:01:01"}}) {  // a day and more: hours within the day
    EXPECT_EQ(Helper::ToHourFormat(c.seconds), c.text) << c.seconds;
  }
}

TEST(HelperTest, XorShiftStepMatchesReference) {
  // Reference values of the 32-bit signed xorshift-128 with arithmetic shifts.
  int32_t x = 123456789, y = -362436069, z = 521288629, w = -88675123;
  const std::vector<int32_t> expected{597902827, 458295030, 1779456442, 663552177};
  // The four state words are updated by the call, so the order of the expected values matters.
  for (int32_t value : expected) EXPECT_EQ(Helper::XorShift128Step(x, y, z, w), value);

  // Extreme words: the left shift drops bits, the right shifts keep the sign.
  x = INT32_MIN, y = -1, z = INT32_MAX, w = INT32_MIN;
  // For the first value x << 11 is 0, so t stays 0x80000000. Then w ^ (w >> 19) is 0x7FFFF000, t ^
  // (t >> 8) is 0x7F800000, and their xor is 0x007FF000, which is 8384512.
  for (int32_t value : {8384512, 8386551, 2147479552}) EXPECT_EQ(Helper::XorShift128Step(x, y, z, w), value);
}

TEST(HelperTest, GetARandomNumberVaries) {
  const int32_t first = Helper::GetARandomNumber();
  bool changed = false;
  // Eight draws are compared, so one chance repeat does not fail the test.
  for (int i = 0; i < 8; ++i) changed |= Helper::GetARandomNumber() != first;
  EXPECT_TRUE(changed);
}

TEST(HelperTest, Rotate2DTurnsUpTowardsStartMinusEnd) {
  using strikeline::Vector2;
  using strikeline::Vector3;
  struct Case {
    Vector2 start, end;
  };
  for (const Case& c : std::vector<Case>{{{0, 0}, {0, -1}}, {{0, 0}, {3, 0}}, {{5, 5}, {2, 9}}, {{1, 1}, {4, 4}}}) {
    const Vector3 up = Helper::Rotate2D(c.start, c.end) * Vector3(0, 1, 0);
    const Vector2 direction = glm::normalize(c.start - c.end);
    EXPECT_NEAR(up.x, direction.x, 1e-5f);
    EXPECT_NEAR(up.y, direction.y, 1e-5f);
    EXPECT_NEAR(up.z, 0.0f, 1e-5f);
  }
  // The points differ by 7 in z, yet no turn results: only x and y count.
  const strikeline::Quaternion q = Helper::Rotate2D(Vector3(0, 0, 7), Vector3(0, -1, 0));
  EXPECT_NEAR(q.w, 1.0f, 1e-6f);  // already pointing up: no turn
}

}  // namespace
