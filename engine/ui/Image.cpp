/*
 * Clamps the fill amount and registers the image's reflected fields.
 */
#include "engine/ui/Image.h"

#include "engine/core/FieldCodec.h"

namespace strikeline {

// -0.2 is stored as 0 and 1.5 as 1.
void Image::SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }

void Image::Reflect(TypeBuilder<Image>& t) {
  // color and raycastTarget come from Graphic, which has no Reflect of its own, so they are listed
  // here.
  t.Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)  // "type" names the component class
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace strikeline
