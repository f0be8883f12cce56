// The layout rectangle of a UI object, beside its Transform. Units are those
// of the canvas above it (reference pixels); screen rectangles are in real
// pixels with the origin at the bottom-left and y up.
//
// In the parent's rectangle, the anchors mark a region (anchorMin..anchorMax,
// fractions of the parent's size). The size is sizeDelta plus the region's
// span; anchoredPosition places the pivot relative to the anchors' reference
// point (the region's point at the pivot fractions). The object's local
// scale (x, y) scales it about its pivot. A parent turned about the axis out
// of the screen carries its children round its pivot (a wheel's labels turn
// with it); the rectangles themselves stay upright, turned only when drawn.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace strikeline {

class Canvas;

class RectTransform : public Component {
  STRIKELINE_TYPE(RectTransform)
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // Corner offsets from the anchor region's corners.
  Vector2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vector2 offsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot); }
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);

  // Stretches over the whole parent with no margins.
  void FillParent();
  // Size along one axis (0 = x, 1 = y) in the current anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in its own units, relative to the pivot: x and y are the
  // lower-left corner (-pivot * size).
  Rect rect() const;
  Vector2 size() const { return Vector2(rect().width, rect().height); }

  // The rectangle on the screen, in pixels.
  Rect GetWorldRect() const;
  // The pivot on the screen, in pixels.
  Vector2 worldPivot() const;
  // Screen pixels per unit of this rectangle (canvas scale times local scales).
  Vector2 worldScale() const;
  bool ContainsScreenPoint(Vector2 screen) const { return GetWorldRect().Contains(screen); }

  // The rectangle of the parent, or none at the top of a hierarchy.
  RectTransform* parentRect() const;
  // The nearest canvas on this object or above it; none outside a canvas.
  Canvas* canvas() const;

  static void Reflect(TypeBuilder<RectTransform>& t);

 private:
  // Where this rectangle's pivot lies on the screen and how many pixels a unit is.
  struct Frame {
    Vector2 origin;
    Vector2 scale;
    Vector2 size;
    float angle = 0;  // degrees counter-clockwise, summed up the hierarchy
  };
  Frame worldFrame() const;
};

}  // namespace strikeline
