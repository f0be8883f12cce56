// What a UI component implements to hear pointers. A pointer goes to the
// top-most widget under it that catches pointers; the handler is the first
// component of that kind on its object or above it.
#pragma once

#include "engine/core/Math.h"

namespace strikeline {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0, 0};       // screen pixels, origin bottom-left
  Vector2 pressPosition{0, 0};  // where the pointer went down
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Down and up over the same handler.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace strikeline
