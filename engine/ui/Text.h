// A text label drawn in its rectangle (the desktop renderer uses DejaVu Sans).
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace strikeline {

// Where the text sits in its rectangle.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

class Text : public Graphic {
  STRIKELINE_TYPE(Text)
 public:
  Text() { raycastTarget = false; }

  std::string text;
  int fontSize = 28;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;

  static void Reflect(TypeBuilder<Text>& t);
};

}  // namespace strikeline
