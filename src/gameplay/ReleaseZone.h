// The lane stretch the character must not leave with the touch still held.
#pragma once

#include "engine/core/Behaviour.h"

class ReleaseZone : public strikeline::Behaviour {
  STRIKELINE_TYPE(ReleaseZone)
 public:
  void OnTriggerEnter(strikeline::Collider* other) override;
  void OnTriggerExit(strikeline::Collider* other) override;
};
