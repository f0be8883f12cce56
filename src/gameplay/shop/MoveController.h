// Moves its object along its own -x axis while `isRun`: the shop's trail tab
// runs the preview character over the ground this way (its camera follows).
#pragma once

#include "engine/core/Behaviour.h"

class MoveController : public strikeline::Behaviour {
  STRIKELINE_TYPE(MoveController)
 public:
  bool isRun = false;
  float speedRun = 4;  // units per second

  void Update() override;

  static void Reflect(strikeline::TypeBuilder<MoveController>& t);
};
