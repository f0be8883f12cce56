/*
 * Checks the frame timing figures with samples whose mean and 95th percentile can be worked out by
 * hand, first from the summary function alone, then through the collector and its printed report.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "app/desktop/FrameTimeStats.h"

using namespace strikeline::desktop;

TEST(FrameTimeStats, MeanAndNearestRank95thPercentile) {
  struct Case {
    std::vector<double> millis;
    double mean, p95;
  } cases[] = {
      {{}, 0, 0},
      {{4}, 4, 4},
      {{1, 2, 3, 4}, 2.5, 4},
      {{5, 1, 4, 2, 3, 10, 9, 8, 7, 6, 15, 14, 13, 12, 11, 20, 19, 18, 17, 16}, 10.5, 19},
  };
  for (const Case& c : cases) {
    const TimeSummary s = Summarize(c.millis);
    EXPECT_DOUBLE_EQ(s.mean, c.mean);
    EXPECT_DOUBLE_EQ(s.p95, c.p95);
  }
  FrameTimeStats stats;
  // The total adds the first two figures: its 19th smallest is 19 + 1 = 20.
  for (int i = 1; i <= 20; ++i) stats.Add(i, 1, 2 * i, 20);
  EXPECT_DOUBLE_EQ(stats.Total().p95, 20);
  EXPECT_DOUBLE_EQ(stats.ProcessCpu().mean, 21);
  EXPECT_DOUBLE_EQ(stats.Interval().mean, 20);
  std::ostringstream out;
  stats.Print(out, 540, 960);
  EXPECT_NE(out.str().find("over 20 frames at 540x960"), std::string::npos);
  EXPECT_NE(out.str().find("draw submission"), std::string::npos);
  EXPECT_NE(out.str().find("process CPU      mean  21.000 ms"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("  second half    mean  31.000 ms"), std::string::npos) << out.str();  // frames 11..20
  EXPECT_NE(out.str().find("(50.0 frames/s)"), std::string::npos) << out.str();
}
