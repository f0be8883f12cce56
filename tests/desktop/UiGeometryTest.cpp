// UI rectangles to the GPU's clip space, turned corners and button tints.
#include <gtest/gtest.h>

#include "app/desktop/UiGeometry.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
// Allows a small error because a rotation computed in floating point rarely lands on exact whole
// numbers.
void ExpectNear(Vector2 got, Vector2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}
}  // namespace

TEST(UiGeometry, ScreenPixelsMapToClipSpaceBottomLeftOrigin) {
  const FrameTarget target{540, 960};
  struct Case {
    Vector2 screen, clip;
  };
  // Each axis maps to 2 * screen / size - 1. For (135, 720) that is 270 / 540 - 1 = -0.5 and 1440
  // / 960 - 1 = 0.5.
  const Case cases[] = {{{0, 0}, {-1, -1}}, {{540, 960}, {1, 1}}, {{270, 480}, {0, 0}}, {{135, 720}, {-0.5f, 0.5f}}};
  for (const Case& c : cases) ExpectNear(ScreenToClip(c.screen, target), c.clip, "screen to clip");
}

TEST(UiGeometry, CornersTurnCounterClockwiseAboutTheCentre) {
  const Rect r{10, 20, 40, 20};  // centre (30, 30)
  // Corners are returned counter-clockwise from the bottom left, and the indices used here rely on
  // that order.
  const auto still = RotatedCorners(r, 0);
  ExpectNear(still[0], {10, 20}, "bottom-left");
  ExpectNear(still[2], {50, 40}, "top-right");
  // A quarter turn sends an offset (x, y) from the centre to (-y, x), so the 40x20 rectangle now
  // spans x 20 to 40 and y 10 to 50.
  const auto quarter = RotatedCorners(r, 90);
  ExpectNear(quarter[0], {40, 10}, "bottom-left after a quarter turn");   // (-20,-10) -> (10,-20)
  ExpectNear(quarter[1], {40, 50}, "bottom-right after a quarter turn");  // (20,-10) -> (10,20)
  ExpectNear(RotateAbout({31, 30}, {30, 30}, 180), {29, 30}, "half turn");
}

TEST(UiGeometry, ButtonStatesTintTheGraphic) {
  const Color green{0.2f, 0.8f, 0.4f, 1};
  const Color normal = ButtonTint(green, true, false);
  const Color pressed = ButtonTint(green, true, true);
  // Passes held down as well as disabled, to show that being disabled wins.
  const Color disabled = ButtonTint(green, false, true);
  EXPECT_EQ(normal, green);
  EXPECT_LT(pressed.g, green.g);
  EXPECT_FLOAT_EQ(pressed.a, 1);
  EXPECT_LT(disabled.a, 1) << "a widget that takes no presses is dimmed, pressed or not";
  EXPECT_LT(disabled.g, pressed.g);
}
