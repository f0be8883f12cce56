// Water: whatever with a buoyancy component falls in floats; the character
// splashes (once), swims and gives a light haptic tap on every entry.
#pragma once

#include "engine/core/Behaviour.h"

class Water : public strikeline::Behaviour {
  STRIKELINE_TYPE(Water)
 public:
  void OnTriggerEnter(strikeline::Collider* other) override;
};
