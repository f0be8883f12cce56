// Scripted fingers for tests and the headless player: what a hand on the
// screen would do, reported to the current runtime's touch input.
#pragma once

#include "engine/input/TouchInput.h"

namespace strikeline {

class VirtualTouchSource {
 public:
  static void Press(int fingerId, Vector2 position) { TouchInput::Current().FingerDown(fingerId, position); }
  static void Move(int fingerId, Vector2 position) { TouchInput::Current().FingerMoved(fingerId, position); }
  static void Release(int fingerId) { TouchInput::Current().FingerUp(fingerId); }
};

}  // namespace strikeline
