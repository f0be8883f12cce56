// Clips the graphics below it to its own rectangle (a shine that slides
// across a button stays inside the button).
#pragma once

#include "engine/core/Behaviour.h"

namespace strikeline {

class RectMask2D : public Behaviour {
  STRIKELINE_TYPE(RectMask2D)
};

}  // namespace strikeline
