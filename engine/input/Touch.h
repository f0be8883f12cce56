// One finger on the screen in the current frame. Positions in screen pixels,
// origin bottom-left, y up.
#pragma once

#include "engine/core/Math.h"

namespace strikeline {

enum class TouchPhase {
  Began = 0,       // came down this frame
  Moved = 1,       // still down, moved since the last frame
  Stationary = 2,  // still down, did not move
  Ended = 3,       // lifted this frame
  Canceled = 4,    // taken away by the system
};

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace strikeline
