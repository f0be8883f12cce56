// Pointer routing for the UI. The input layer reports pointers here (in
// screen pixels, origin bottom-left); each goes to the top-most UI object
// under it that catches pointers, and from there to the nearest handler on
// that object or above it (IPointerDownHandler, IPointerUpHandler,
// IPointerClickHandler). A click is a down and an up over the same handler.
#pragma once

#include "engine/core/Math.h"

namespace strikeline {

class GameObject;

class PointerEvents {
 public:
  // The top-most UI object under the point that catches pointers, or none.
  static GameObject* Raycast(Vector2 screen);
  static bool IsPointerOverUI(Vector2 screen);
  // Whether that pointer, while down, went down over the UI.
  static bool IsPointerOverUI(int pointerId);

  static void PointerDown(int pointerId, Vector2 screen);
  static void PointerUp(int pointerId, Vector2 screen);
  // Down and up at one point; true when a click handler took it.
  static bool InjectClick(Vector2 screen, int pointerId = -1);
};

}  // namespace strikeline
