/*
 * The nine named placements differ only in the point they hand to PlaceAt, with (0, 0) the bottom
 * left and (1, 1) the top right; FitParent stretches instead.
 */
#include "framework/util/RectTransormExt.h"

using strikeline::RectTransform;
using V2 = strikeline::Vector2;

void RectTransormExt::PlaceAt(RectTransform& r, V2 point, V2 size, V2 anchorPosition) {
  r.pivot = point;
  r.anchorMin = point;
  r.anchorMax = point;
  if (size != V2(0, 0)) r.sizeDelta = size;  // the anchors span nothing: the size is the delta
  // Zero means "keep", so a rectangle cannot be moved back to (0, 0) through this call.
  if (anchorPosition != V2(0, 0)) r.anchoredPosition = anchorPosition;
}

void RectTransormExt::TopLeft(RectTransform& r, V2 s, V2 p) { PlaceAt(r, {0, 1}, s, p); }
void RectTransormExt::TopCenter(RectTransform& r, V2 s, V2 p) { PlaceAt(r, {0.5f, 1}, s, p); }
void RectTransormExt::TopRight(RectTransform& r, V2 s, V2 p) { PlaceAt(r, {1, 1}, s, p); }
void RectTransormExt::MidLeft(RectTransform& r, V2 s, V2 p) { PlaceAt(r, {0, 0.5f}, s, p); }
void RectTransormExt::MidCenter(RectTransform& r, V2 s, V2 p) { PlaceAt(r, {0.5f, 0.5f}, s, p); }
void RectTransormExt::MidRight(RectTransform& r, V2 s, V2 p) { PlaceAt(r, {1, 0.5f}, s, p); }
void RectTransormExt::BottomLeft(RectTransform& r, V2 s, V2 p) { PlaceAt(r, {0, 0}, s, p); }
void RectTransormExt::BottomCenter(RectTransform& r, V2 s, V2 p) { PlaceAt(r, {0.5f, 0}, s, p); }
void RectTransormExt::BottomRight(RectTransform& r, V2 s, V2 p) { PlaceAt(r, {1, 0}, s, p); }

// Unlike PlaceAt, this writes zeros too, clearing any earlier offset. With the centred pivot, a
// size of (-20, -20) leaves 10 units free on each side.
void RectTransormExt::FitParent(RectTransform& r, V2 size) {
  r.anchorMin = V2(0, 0);
  r.anchorMax = V2(1, 1);
  r.pivot = V2(0.5f, 0.5f);
  r.anchoredPosition = V2(0, 0);
  r.sizeDelta = size;
}
