// What the window hands to the game: pointer (mouse or first finger) events
// in screen pixels, origin bottom-left, y up, and the testers' keys.
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace strikeline::desktop {

// Same numbering as the engine's touch phases.
enum class PointerPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

enum class DesktopKey {
  Space,    // a touch for testers: pressed = finger down, released = finger up
  Restart,  // R
  Back,     // Esc
};

// (x, y) in screen pixels, origin bottom-left; phase is a PointerPhase value.
using PointerCallback = std::function<void(float x, float y, int phase)>;
// Returns true when the key was handled; an unhandled Back press closes the window.
using KeyCallback = std::function<bool(DesktopKey key, bool pressed)>;

// A window point (origin top-left, in window units) to screen pixels (origin
// bottom-left, in drawable pixels, which differ on high-density displays).
Vector2 WindowToScreen(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize);

}  // namespace strikeline::desktop
