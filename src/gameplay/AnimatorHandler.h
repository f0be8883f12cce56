// Triggers the character's animations.
#pragma once

#include "engine/core/Behaviour.h"

class AnimatorHandler : public strikeline::Behaviour {
  STRIKELINE_TYPE(AnimatorHandler)
 public:
  // A random idle pose.
  void Prepare() { prepared = true; }
  // Fires the attack animation.
  void SetAttk(bool on) { attacking = on; }
  bool prepared = false;
  bool attacking = false;
};
