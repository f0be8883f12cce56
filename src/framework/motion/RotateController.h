// Turns its object smoothly towards a heading, keeping pitch and roll.
#pragma once

#include "engine/core/Behaviour.h"

class RotateController : public strikeline::Behaviour {
  STRIKELINE_TYPE(RotateController)
 public:
  float dampingRot = 10;
  float desiredRot = 0;  // heading, degrees

  void Update() override;
  // Heads towards a world point.
  void RotateTo(strikeline::Vector3 target);

  static void Reflect(strikeline::TypeBuilder<RotateController>& t);
};
