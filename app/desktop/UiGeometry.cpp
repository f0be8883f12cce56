/*
 * Stateless arithmetic with no GL calls, shared by measuring and drawing so that both turn a
 * rectangle the same way.
 */
#include "app/desktop/UiGeometry.h"

#include <cmath>

namespace strikeline::desktop {

Vector2 RotateAbout(Vector2 point, Vector2 centre, float degrees) {
  // Returns the point untouched, so unturned whole-pixel positions stay exact.
  if (degrees == 0) return point;
  const float a = glm::radians(degrees);
  const float c = std::cos(a), s = std::sin(a);
  const Vector2 d = point - centre;
  return centre + Vector2(d.x * c - d.y * s, d.x * s + d.y * c);
}

std::array<Vector2, 4> RotatedCorners(const Rect& r, float degrees) { return RotatedCorners(r, degrees, r.center()); }

std::array<Vector2, 4> RotatedCorners(const Rect& r, float degrees, Vector2 about) {
  // The corners go round the rectangle in order, as a triangle fan needs.
  return {RotateAbout({r.xMin(), r.yMin()}, about, degrees), RotateAbout({r.xMax(), r.yMin()}, about, degrees),
          RotateAbout({r.xMax(), r.yMax()}, about, degrees), RotateAbout({r.xMin(), r.yMax()}, about, degrees)};
}

Vector2 ScreenToClip(Vector2 screen, const FrameTarget& target) {
  // An empty target counts as one pixel, which avoids dividing by zero. At width 640, x = 480 maps
  // to 0.5.
  const float w = target.width > 0 ? static_cast<float>(target.width) : 1.0f;
  const float h = target.height > 0 ? static_cast<float>(target.height) : 1.0f;
  return {screen.x / w * 2 - 1, screen.y / h * 2 - 1};
}

Color ButtonTint(Color color, bool interactable, bool pressed, const ButtonTints& tints) {
  // Disabled wins over pressed.
  const Color& t = !interactable ? tints.disabled : pressed ? tints.pressed : tints.normal;
  return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

}  // namespace strikeline::desktop
