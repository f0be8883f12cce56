// What the window hands to the game: pointer (mouse or first finger) events
// in screen pixels, origin bottom-left, y up, and the keys the game plays with.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace strikeline::desktop {

// Same numbering as the engine's touch phases.
enum class PointerPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// (x, y) in screen pixels, origin bottom-left; phase is a PointerPhase value.
using PointerCallback = std::function<void(float x, float y, int phase)>;
// A key by name ("Space", "Return", "Escape", "R"; the keypad's Enter is
// "Return", a device's back key "Escape"). Returns true when the key was
// handled; an unhandled "Escape" press closes the window.
using KeyCallback = std::function<bool(const std::string& key, bool pressed)>;

// A window point (origin top-left, in window units) to screen pixels (origin
// bottom-left, in drawable pixels, which differ on high-density displays).
Vector2 WindowToScreen(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize);

}  // namespace strikeline::desktop
