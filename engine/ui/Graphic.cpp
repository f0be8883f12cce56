/*
 * Multiplies the alpha of a copy by the groups' alpha, so the stored colour keeps its own value.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace strikeline {

Color Graphic::effectiveColor() const {
  Color c = color;
  c.a *= CanvasGroup::EffectiveAlpha(gameObject());
  return c;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace strikeline
