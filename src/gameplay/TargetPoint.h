// What the intro camera looks at and what the launch force is measured to.
#pragma once

#include "engine/core/Behaviour.h"

class TargetPoint : public strikeline::Behaviour {
  STRIKELINE_TYPE(TargetPoint)
};
