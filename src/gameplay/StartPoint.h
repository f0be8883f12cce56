// Lane marker placed in a level map; found by the level controller.
#pragma once

#include "engine/core/Behaviour.h"

class StartPoint : public strikeline::Behaviour {
  STRIKELINE_TYPE(StartPoint)
};
