/*
 * Turns the reference resolution and scaleMode into one pixels-per-unit factor, which
 * RectTransform::worldFrame uses to size a root canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInput.h"

namespace strikeline {

Vector2 Canvas::screenSize() {
  return Vector2(static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight()));
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  UIInput::Get();  // a UI takes its presses from the frame's touches
}

float Canvas::scaleFactor() const {
  const Vector2 screen = screenSize();
  // A zero or negative side would break the divisions below, so the factor is 1 in every mode.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // A 1080 x 2400 screen over 540 x 960 gives 2 and 2.5: Expand takes 2, Shrink 2.5.
  const float sx = screen.x / referenceResolution.x;
  const float sy = screen.y / referenceResolution.y;
  switch (scaleMode) {
    case ScaleMode::Expand:
      return std::min(sx, sy);
    case ScaleMode::Shrink:
      return std::max(sx, sy);
    case ScaleMode::MatchWidth:
      return sx;
    case ScaleMode::MatchHeight:
      return sy;
    case ScaleMode::ConstantPixelSize:
      return 1;
  }
  // Reached when scaleMode holds a number outside the enum.
  return 1;
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Field("referenceResolution", &Canvas::referenceResolution)
      .Field("scaleMode", &Canvas::scaleMode)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace strikeline
