/*
 * Resolves anchors, pivot, offsets and scale into a place on the screen. worldFrame does the work
 * by recursing up the parents to the root canvas, or to the raw screen when there is none; the
 * screen and size queries read its result. Nothing is cached, so a changed field shows in the next
 * call and each query walks the hierarchy again.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace strikeline {

// Moves the lower-left corner and keeps offsetMax. With pivot 0.5, size 100 and position 0,
// setting x from -50 to -30 gives size 80 and position 10, so the right side stays at 50.
void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 change = value - offsetMin();
  sizeDelta -= change;
  anchoredPosition += change * (Vector2(1, 1) - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 change = value - offsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
}

void RectTransform::FillParent() {
  anchorMin = Vector2(0, 0);
  anchorMax = Vector2(1, 1);
  SetOffsetMin(Vector2(0, 0));
  SetOffsetMax(Vector2(0, 0));
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

RectTransform::Frame RectTransform::worldFrame() const {
  const Vector2 screen = Canvas::screenSize();
  Canvas* own = gameObject().GetComponent<Canvas>();
  RectTransform* parent = parentRect();
  // A canvas whose parent rectangle lies under another canvas is laid out like an ordinary
  // rectangle.
  const bool rootCanvas = own && (!parent || !parent->canvas());
  if (rootCanvas) {
    // The floor keeps the division off zero when the screen has no size.
    const float s = std::max(own->scaleFactor(), 1e-6f);
    return {pivot * screen, Vector2(s, s), screen / s, 0};
  }
  // The parent's frame; at the top of a hierarchy the screen itself, in pixels.
  Frame p{Vector2(0, 0), Vector2(1, 1), screen, 0};
  Vector2 parentPivot(0, 0);
  if (parent) {
    p = parent->worldFrame();
    parentPivot = parent->pivot;
  }
  // Local points count from the parent's pivot: a 540 x 960 parent with pivot 0.5 has its corner
  // at (-270, -480).
  const Vector2 parentMin = -parentPivot * p.size;
  const Vector2 regionMin = parentMin + anchorMin * p.size;
  const Vector2 regionMax = parentMin + anchorMax * p.size;
  const Vector2 size = (anchorMax - anchorMin) * p.size + sizeDelta;
  const Vector2 pivotLocal = regionMin + (regionMax - regionMin) * pivot + anchoredPosition;
  const Vector3 scale = transform().localScale();
  Vector2 offset = pivotLocal * p.scale;
  // The parent's turn moves this pivot round the parent's pivot; the size isn't turned.
  if (p.angle != 0) {
    const float r = p.angle * Mathf::Deg2Rad;
    offset = Vector2(offset.x * std::cos(r) - offset.y * std::sin(r), offset.x * std::sin(r) + offset.y * std::cos(r));
  }
  float roll = transform().localEulerAngles().z;
  // 350 degrees becomes -10.
  if (roll > 180) roll -= 360;
  return {p.origin + offset, p.scale * Vector2(scale.x, scale.y), size, p.angle + roll};
}

Rect RectTransform::rect() const {
  const Vector2 size = worldFrame().size;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis < 0 || axis > 1) return;
  RectTransform* parent = parentRect();
  Vector2 parentSize = Canvas::screenSize();
  if (parent) parentSize = parent->size();
  // In a 540 wide parent with anchors 0 and 1, a size of 500 gives -40.
  sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

Rect RectTransform::GetWorldRect() const {
  const Frame f = worldFrame();
  const Vector2 a = f.origin - pivot * f.size * f.scale;
  const Vector2 b = a + f.size * f.scale;
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vector2 RectTransform::worldPivot() const { return worldFrame().origin; }
Vector2 RectTransform::worldScale() const { return worldFrame().scale; }

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace strikeline
