// Labels laid out in their rectangle with a fixed-width measure (10 px a character).
#include <gtest/gtest.h>

#include "app/desktop/TextLayout.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
// Counts bytes, which equals characters for the ASCII labels used here. Fixed widths let the
// expected positions be worked out by hand, without a font.
float TenPerChar(const std::string& s) { return 10.0f * static_cast<float>(s.size()); }
std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(l.text);
  return out;
}
}  // namespace

// The box is 100 px wide, so a line holds ten characters: "TOUCH AND" takes 90 px and fits, while
// adding " HOLD" would not. Empty text still gives one empty line, not an empty list.
TEST(TextLayout, BreaksAtNewlinesAndBetweenWordsThatDoNotFit) {
  const Rect box{0, 0, 100, 200};
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"START", {"START"}},
      {"TOUCH AND HOLD", {"TOUCH AND", "HOLD"}},  // "TOUCH AND HOLD" is 140 px
      {"ONE\nTWO", {"ONE", "TWO"}},
      {"A  B", {"A B"}},                                  // runs of spaces become one
      {"ABCDEFGHIJKLMNOP X", {"ABCDEFGHIJKLMNOP", "X"}},  // a too-long word overflows on its own line
      {"LINE\n\nAFTER", {"LINE", "", "AFTER"}},
      {"", {""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Texts(LayoutText(c.text, box, 20, TextAnchor::UpperLeft, TenPerChar)), c.lines) << c.text;
}

TEST(TextLayout, AlignsTheBlockOfLinesInTheRectangle) {
  const Rect box{100, 50, 200, 100};  // x 100..300, y 50..150
  struct Case {
    TextAnchor anchor;
    float x0, y0;  // first line's left and bottom
  };
  // Two lines of 20 px, each 20 px wide.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 100, 130},  {TextAnchor::UpperCenter, 190, 130},  {TextAnchor::UpperRight, 280, 130},
      {TextAnchor::MiddleLeft, 100, 100}, {TextAnchor::MiddleCenter, 190, 100}, {TextAnchor::MiddleRight, 280, 100},
      {TextAnchor::LowerLeft, 100, 70},   {TextAnchor::LowerCenter, 190, 70},   {TextAnchor::LowerRight, 280, 70},
  };
  for (const Case& c : cases) {
    // For MiddleCenter, the 40 px block leaves 60 px of the 100 px height, 30 above and 30 below.
    // Its top is at 150 - 30 = 120, so the first line's bottom is at 100, and x = 100 + (200 - 20)
    // / 2 = 190.
    const auto lines = LayoutText("AB\nCD", box, 20, c.anchor, TenPerChar);
    // Has to stop the test on failure, since both lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].x, c.x0) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(lines[0].y, c.y0) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(lines[1].y, c.y0 - 20) << "the second line sits under the first";
    EXPECT_FLOAT_EQ(lines[0].width, 20);
  }
}

TEST(TextLayout, LinesOfDifferentWidthsEachAlign) {
  const auto lines = LayoutText("A\nABC", {0, 0, 100, 40}, 20, TextAnchor::MiddleRight, TenPerChar);
  ASSERT_EQ(lines.size(), 2u);
  // Each line is aligned by its own width, not the block's: 100 - 10 = 90 for "A" and 100 - 30 =
  // 70 for "ABC".
  EXPECT_FLOAT_EQ(lines[0].x, 90);
  EXPECT_FLOAT_EQ(lines[1].x, 70);
  EXPECT_FLOAT_EQ(lines[1].y, 0) << "two lines fill a 40 px box exactly";
}
