// A pickup worth one coin: the character touching its trigger collects it
// once (the collider goes, the mesh hides, the effect and the sound play).
#pragma once

#include "engine/core/Behaviour.h"

class Diamond : public strikeline::Behaviour {
  STRIKELINE_TYPE(Diamond)
 public:
  void OnTriggerEnter(strikeline::Collider* other) override;
};
