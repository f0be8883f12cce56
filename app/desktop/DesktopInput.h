// What the window hands to the game: pointer (mouse or first finger) events
// in screen pixels, origin bottom-left, y up, and the keys the game plays with.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace strikeline::desktop {

// Same numbering as the engine's touch phases.
enum class PointerPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// When an event came, on the physics steps' clock (Runtime::FixedTimeIn):
// what the touch input is told with a finger, so a let-go meets the world
// between the physics steps it came between. None when the window cannot say.
using InputMoment = std::optional<double>;

// (x, y) in screen pixels, origin bottom-left; phase is a PointerPhase value.
using PointerCallback = std::function<void(float x, float y, int phase, InputMoment at)>;
// A key by name ("Space", "Return", "Escape", "R"; the keypad's Enter is
// "Return", a device's back key "Escape"). Returns true when the key was
// handled; an unhandled "Escape" press closes the window.
using KeyCallback = std::function<bool(const std::string& key, bool pressed, InputMoment at)>;

// Real seconds from `sinceMs` to `eventMs` (event times in the window
// library's milliseconds, which wrap): 0 for an event from before then, and
// at most `longest`.
float SecondsBetweenTicks(std::uint32_t sinceMs, std::uint32_t eventMs, float longest);

// A window point (origin top-left, in window units) to screen pixels (origin
// bottom-left, in drawable pixels, which differ on high-density displays).
Vector2 WindowToScreen(Vector2 windowPoint, Vector2 windowSize, Vector2 drawableSize);

}  // namespace strikeline::desktop
