// The UI's screen rectangles as the GPU wants them: corners turned about the
// rectangle's centre, pixels (origin bottom-left) to clip space, and the tint
// a button's state gives its graphic.
#pragma once

#include <array>

#include "app/desktop/RenderPass.h"
#include "engine/core/Math.h"

namespace strikeline::desktop {

// Corners of `rect` turned by `degrees` counter-clockwise about its centre:
// bottom-left, bottom-right, top-right, top-left.
std::array<Vector2, 4> RotatedCorners(const Rect& rect, float degrees);
// The same turned about `about` (a rectangle's pivot) instead of its centre.
std::array<Vector2, 4> RotatedCorners(const Rect& rect, float degrees, Vector2 about);

// `point` turned by `degrees` counter-clockwise about `centre`.
Vector2 RotateAbout(Vector2 point, Vector2 centre, float degrees);

// A screen pixel position to clip space (-1..1 across the target, y up).
Vector2 ScreenToClip(Vector2 screen, const FrameTarget& target);

// How a pressable widget shows its state, multiplied into its graphic's colour.
struct ButtonTints {
  Color normal{1, 1, 1, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};   // darker while held down
  Color disabled{0.6f, 0.6f, 0.6f, 0.5f};  // dimmed when it takes no presses
};
Color ButtonTint(Color color, bool interactable, bool pressed, const ButtonTints& tints = {});

}  // namespace strikeline::desktop
