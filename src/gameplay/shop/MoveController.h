// Moves its object along its own -x axis while `isRun`: the shop's trail tab
// carries the preview and its camera over the ground this way.
#pragma once

#include "engine/core/Behaviour.h"

class MoveController : public strikeline::Behaviour {
  STRIKELINE_TYPE(MoveController)
 public:
  bool isRun = false;
  float speedRun = 4;  // units per second

  void Update() override;

  static void Reflect(strikeline::TypeBuilder<MoveController>& t) {
    t.Field("isRun", &MoveController::isRun).Field("speedRun", &MoveController::speedRun);
  }
};
