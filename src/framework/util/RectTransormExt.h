// Placing a UI rectangle at one of the nine points of its parent: pivot and
// both anchors go to that point; a non-zero size and anchored position are
// applied, zero leaves them as they are.
#pragma once

#include "engine/ui/RectTransform.h"

class RectTransormExt {
 public:
  using V2 = strikeline::Vector2;
  static void TopLeft(strikeline::RectTransform& r, V2 size = {0, 0}, V2 anchorPosition = {0, 0});
  static void TopCenter(strikeline::RectTransform& r, V2 size = {0, 0}, V2 anchorPosition = {0, 0});
  static void TopRight(strikeline::RectTransform& r, V2 size = {0, 0}, V2 anchorPosition = {0, 0});
  static void MidLeft(strikeline::RectTransform& r, V2 size = {0, 0}, V2 anchorPosition = {0, 0});
  static void MidCenter(strikeline::RectTransform& r, V2 size = {0, 0}, V2 anchorPosition = {0, 0});
  static void MidRight(strikeline::RectTransform& r, V2 size = {0, 0}, V2 anchorPosition = {0, 0});
  static void BottomLeft(strikeline::RectTransform& r, V2 size = {0, 0}, V2 anchorPosition = {0, 0});
  static void BottomCenter(strikeline::RectTransform& r, V2 size = {0, 0}, V2 anchorPosition = {0, 0});
  static void BottomRight(strikeline::RectTransform& r, V2 size = {0, 0}, V2 anchorPosition = {0, 0});
  // Stretched over the parent (anchors (0, 0) and (1, 1)), centred; `size` is
  // added to the parent's size (zero: an exact fit, negative: a margin).
  static void FitParent(strikeline::RectTransform& r, V2 size = {0, 0});

  // The shared rule: pivot and anchors to `point` of the parent.
  static void PlaceAt(strikeline::RectTransform& r, V2 point, V2 size, V2 anchorPosition);
};
