// Lane marker placed in a level map; found by the level controller.
#pragma once

#include "engine/core/Behaviour.h"

class TargetPoint : public strikeline::Behaviour {
  STRIKELINE_TYPE(TargetPoint)
};
