// Base of the gesture kit's recognizers: a screen rectangle that judges the
// frame's touches. Registered with GestureKit::AddRecognizer.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace strikeline {

class TouchRecognizer {
 public:
  explicit TouchRecognizer(Rect boundary) : boundary(boundary) {}
  virtual ~TouchRecognizer() = default;

  Rect boundary;  // screen pixels
  bool enabled = true;

  // Called by the kit once per frame with that frame's touches.
  virtual void Process(const std::vector<Touch>& touches) = 0;
};

}  // namespace strikeline
