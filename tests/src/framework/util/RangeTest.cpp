/*
 * Checks a closed numeric interval: membership at and just outside its ends, putting reversed ends
 * in order, and random draws that stay within it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/util/Random.h"
#include "framework/util/Range.h"
#include "framework/util/Size.h"

namespace {

TEST(RangeTest, InRangeIncludesBothEnds) {
  const Range range(2, 5);
  struct Case {
    float value;
    bool inside;
  };
  for (const Case& c : std::vector<Case>{{2, true}, {5, true}, {3.5f, true}, {1.99f, false}, {5.01f, false}}) {
    EXPECT_EQ(range.InRange(c.value), c.inside) << c.value;
  }
}

TEST(RangeTest, ValidateOrdersTheEnds) {
  Range reversed = Range::By(5, 2);
  reversed.Validate();
  EXPECT_EQ(reversed, Range(2, 5));
  Range ordered(1, 3);
  ordered.Validate();
  EXPECT_EQ(ordered, Range(1, 3));
}

TEST(RangeTest, RandomStaysInsideAndRoundsHalvesToEven) {
  // A fixed seed keeps the 200 draws the same from run to run.
  strikeline::Random::InitState(21);
  const Range range(-1, 4);
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(range.InRange(range.Random()));
    const int whole = range.RandomInt();
    EXPECT_GE(whole, -1);
    EXPECT_LE(whole, 4);
  }
  // With both ends equal the draw can only be that value, so the rounding shows alone: 2.5 goes
  // down to 2 and 3.5 up to 4, both even.
  EXPECT_EQ(Range(2.5f, 2.5f).RandomInt(), 2);
  EXPECT_EQ(Range(3.5f, 3.5f).RandomInt(), 4);
  EXPECT_EQ(Size(3, 4), Size(3, 4));
}

}  // namespace
