/*
 * Computes points of a rectangle and scaled copies of it, leaving the input untouched. The shorter
 * scaling overloads fill in the centre or a uniform factor and end in the per-axis version.
 */
#include "framework/util/RectExt.h"

using strikeline::Rect;
using strikeline::Vector2;

Vector2 RectExt::TopLeft(const Rect& rect) { return {rect.xMin(), rect.yMin()}; }

Vector2 RectExt::Center(const Rect& rect) { return {rect.xMin() + rect.width / 2, rect.yMin() + rect.height / 2}; }

Rect RectExt::ScaleSizeBy(const Rect& rect, float scale) { return ScaleSizeBy(rect, scale, Center(rect)); }

Rect RectExt::ScaleSizeBy(const Rect& rect, float scale, Vector2 pivotPoint) {
  return ScaleSizeBy(rect, Vector2(scale, scale), pivotPoint);
}

Rect RectExt::ScaleSizeBy(const Rect& rect, Vector2 scale) { return ScaleSizeBy(rect, scale, Center(rect)); }

Rect RectExt::ScaleSizeBy(const Rect& rect, Vector2 scale, Vector2 pivotPoint) {
  // Each edge's distance from the pivot is scaled: edges 0 and 10 about pivot 5 with scale 2
  // become -5 and 15, so the width is 20.
  const float xMin = (rect.xMin() - pivotPoint.x) * scale.x + pivotPoint.x;
  const float xMax = (rect.xMax() - pivotPoint.x) * scale.x + pivotPoint.x;
  const float yMin = (rect.yMin() - pivotPoint.y) * scale.y + pivotPoint.y;
  const float yMax = (rect.yMax() - pivotPoint.y) * scale.y + pivotPoint.y;
  return Rect{xMin, yMin, xMax - xMin, yMax - yMin};
}
