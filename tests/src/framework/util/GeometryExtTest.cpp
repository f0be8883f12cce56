/*
 * Checks rectangle scaling about a pivot, and distances and headings between points.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/util/RectExt.h"
#include "framework/util/Vector3Ext.h"

namespace {

using strikeline::Rect;
using strikeline::Vector2;
using strikeline::Vector3;

TEST(RectExtTest, CornersAndScaling) {
  const Rect rect{10, 20, 4, 8};
  EXPECT_EQ(RectExt::TopLeft(rect), Vector2(10, 20));
  EXPECT_EQ(RectExt::Center(rect), Vector2(12, 24));

  struct Case {
    Rect scaled, expected;
  };
  // Scaling multiplies the distance from the pivot to the corner as well as the size. Halving the
  // width about centre x 12 moves x from 10 to 11; doubling the height about the origin moves y
  // from 20 to 40.
  for (const Case& c :
       std::vector<Case>{{RectExt::ScaleSizeBy(rect, 2.0f), Rect{8, 16, 8, 16}},                    // about the centre
                         {RectExt::ScaleSizeBy(rect, 2.0f, Vector2(10, 20)), Rect{10, 20, 8, 16}},  // about the corner
                         {RectExt::ScaleSizeBy(rect, Vector2(0.5f, 1)), Rect{11, 20, 2, 8}},
                         {RectExt::ScaleSizeBy(rect, Vector2(1, 2), Vector2(0, 0)), Rect{10, 40, 4, 16}}}) {
    EXPECT_EQ(c.scaled, c.expected);
  }
}

TEST(Vector3ExtTest, DistancesAndHeading) {
  EXPECT_FLOAT_EQ(Vector3Ext::SqrDistance({1, 2, 3}, {4, 6, 3}), 25.0f);
  EXPECT_FLOAT_EQ(Vector3Ext::Distance({1, 2, 3}, {4, 6, 3}), 5.0f);
  struct Case {
    Vector3 to;
    float degrees;
  };
  // The heading is measured in degrees from +z towards +x and ignores height, so (3,7,0) still
  // gives 90.
  for (const Case& c : std::vector<Case>{{{0, 0, 5}, 0}, {{3, 7, 0}, 90}, {{-2, 0, 0}, -90}, {{1, 0, 1}, 45}}) {
    EXPECT_NEAR(Vector3Ext::AngleY({0, 0, 0}, c.to), c.degrees, 1e-4f);
  }
}

}  // namespace
