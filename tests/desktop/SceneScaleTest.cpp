#include <gtest/gtest.h>

#include "app/desktop/SceneScale.h"

using namespace strikeline::desktop;

namespace {

constexpr double kPeriod = 16.7;  // ms, a 60 Hz display

// Feeds `frames` frames of `cpuMs` each; the scale after them.
float Feed(SceneScale& scale, int frames, double cpuMs) {
  for (int i = 0; i < frames; ++i) scale.Measure(cpuMs, kPeriod);
  return scale.value();
}

}  // namespace

TEST(SceneScale, SlowFramesDrawFewerPixelsDownToTheLowestAndFastOnesAllOfThemAgain) {
  SceneScale scale;
  EXPECT_FLOAT_EQ(Feed(scale, 19, 40), 1) << "no choice before a full set of frames";
  EXPECT_FLOAT_EQ(Feed(scale, 1, 40), 0.85f);
  EXPECT_FLOAT_EQ(Feed(scale, 20 * 10, 40), 0.5f) << "never below the lowest";
  EXPECT_FLOAT_EQ(Feed(scale, 20 * 10, 2), 1) << "never above all the pixels";
}

TEST(SceneScale, OneLongFrameAmongQuickOnesIsNotThePace) {
  SceneScale scale;
  for (int i = 0; i < 20; ++i) scale.Measure(i == 7 ? 900 : 5, kPeriod);  // a scene loaded in one frame
  EXPECT_FLOAT_EQ(scale.value(), 1);
}

TEST(SceneScale, AFrameThatWouldOutlastTheRefreshAtTheNextScaleUpStaysWhereItIs) {
  SceneScale scale;
  Feed(scale, 20, 40);  // down to 0.85
  ASSERT_FLOAT_EQ(scale.value(), 0.85f);
  // 11 ms now would be about 15 ms at full size: above 85 % of the period, so no growth to swing back from.
  EXPECT_FLOAT_EQ(Feed(scale, 20 * 5, 11), 0.85f);
  EXPECT_FLOAT_EQ(Feed(scale, 20, 9), 1);
}
