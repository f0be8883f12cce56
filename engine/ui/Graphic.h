// Base of the drawn UI widgets (Image, Text): a tint colour and whether the
// widget catches pointers. It draws inside its object's RectTransform.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace strikeline {

class RectTransform;

class Graphic : public Behaviour {
 public:
  static const char* TypeName() { return "Graphic"; }

  Color color;
  // Catches pointers over its rectangle (and so hides what is below it).
  bool raycastTarget = true;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // The colour as drawn: alpha times the canvas groups above.
  Color effectiveColor() const;
  RectTransform* rectTransform() const;
};

}  // namespace strikeline
