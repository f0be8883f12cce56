// Screen-rectangle helpers (origin bottom-left, pixels).
#pragma once

#include "engine/core/Math.h"

class RectExt {
 public:
  // (xMin, yMin).
  static strikeline::Vector2 TopLeft(const strikeline::Rect& rect);
  // (xMin + width / 2, yMin + height / 2).
  static strikeline::Vector2 Center(const strikeline::Rect& rect);

  // Scales the rectangle's corners about `pivotPoint` (default: its centre),
  // by one factor or per axis.
  static strikeline::Rect ScaleSizeBy(const strikeline::Rect& rect, float scale);
  static strikeline::Rect ScaleSizeBy(const strikeline::Rect& rect, float scale, strikeline::Vector2 pivotPoint);
  static strikeline::Rect ScaleSizeBy(const strikeline::Rect& rect, strikeline::Vector2 scale);
  static strikeline::Rect ScaleSizeBy(const strikeline::Rect& rect, strikeline::Vector2 scale,
                                      strikeline::Vector2 pivotPoint);
};
