// The end of the lane: the character reaching its trigger ends the turn.
#pragma once

#include "engine/core/Behaviour.h"

class EndArea : public strikeline::Behaviour {
  STRIKELINE_TYPE(EndArea)
 public:
  void OnTriggerEnter(strikeline::Collider* other) override;
};
