// The UI as it is drawn: every graphic of every active canvas, back to front
// (canvases by sortingOrder, then hierarchy order, children over parents),
// with its rectangle on the screen. The front end draws DrawList(); pointer
// routing hit-tests the same order from the front.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace strikeline {

class Canvas;
class GameObject;
class Graphic;

struct UIDrawItem {
  Graphic* graphic;
  Rect rect;                 // screen pixels, origin bottom-left
  Color color;               // alpha includes the canvas groups above
  float rotation;            // degrees about the axis out of the screen, counter-clockwise, summed up the hierarchy
  Vector2 pivot;             // screen pixels: the point the rotation turns about (the rectangle's pivot)
  std::optional<Rect> clip;  // screen pixels the graphic may cover (its masks'), none for unclipped
};

// Something that can catch a pointer: a graphic that catches pointers, or a
// pressable widget that has no graphic of its own.
struct UIHitTarget {
  GameObject* object;
  Rect rect;
};

class UIScene {
 public:
  // Top-level canvases of active objects, in drawing order.
  static std::vector<Canvas*> Canvases();
  // Visible graphics (enabled, on active objects, drawn alpha above 0), back to front.
  static std::vector<UIDrawItem> DrawList();
  // Pointer catchers, back to front.
  static std::vector<UIHitTarget> HitTargets();
};

}  // namespace strikeline
