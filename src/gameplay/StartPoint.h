// Where the level map's character is created.
#pragma once

#include "engine/core/Behaviour.h"

class StartPoint : public strikeline::Behaviour {
  STRIKELINE_TYPE(StartPoint)
};
