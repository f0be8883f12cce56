// The lane stretch in which the player's touch must begin. Its trigger tells
// the character when it comes in; leaving without a touch fails the run.
#pragma once

#include "engine/core/Behaviour.h"

class TapZone : public strikeline::Behaviour {
  STRIKELINE_TYPE(TapZone)
 public:
  void OnTriggerEnter(strikeline::Collider* other) override;
  void OnTriggerExit(strikeline::Collider* other) override;
};
