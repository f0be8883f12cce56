// Lines of a label placed in its rectangle: breaks at newlines and, where a
// line is wider than the rectangle, between words (a word wider than the
// whole rectangle stays on a line of its own and overflows). Lines are then
// aligned as the label's anchor says; text taller than the rectangle
// overflows it the same way. Pixels, origin bottom-left, y up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace strikeline::desktop {

struct TextLine {
  std::string text;
  float x = 0;  // left edge of the line
  float y = 0;  // bottom of the line's box (one line height tall)
  float width = 0;
};

// Width in pixels of a run of UTF-8 text.
using MeasureText = std::function<float(const std::string&)>;

std::vector<TextLine> LayoutText(const std::string& text, const Rect& box, float lineHeight, TextAnchor anchor,
                                 const MeasureText& measure);

}  // namespace strikeline::desktop
