// A sprite drawn in its rectangle, tinted by its colour. A filled image shows
// only `fillAmount` (0..1) of itself, cut along `fillMethod` from `fillOrigin`.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace strikeline {

class Image : public Graphic {
  STRIKELINE_TYPE(Image)
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

  Ref<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1.
  void SetFillAmount(float amount);

  static void Reflect(TypeBuilder<Image>& t);

 private:
  float fillAmount_ = 1;
};

}  // namespace strikeline
