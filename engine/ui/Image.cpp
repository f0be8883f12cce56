/*
 * Clamps the fill amount, so 1.3 is stored as 1.
 */
#include "engine/ui/Image.h"

namespace strikeline {

void Image::SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }

}  // namespace strikeline
