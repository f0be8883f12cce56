// Rolls its object about its heading as it travels (a ball or a barrel on a
// path): heading desiredRot, pitch 0, the roll growing at RollSpeed.
#pragma once

#include "engine/core/Behaviour.h"

class RollingController : public strikeline::Behaviour {
  STRIKELINE_TYPE(RollingController)
 public:
  static constexpr float baseRollSpeed = 720;  // degrees per second per unit of speed
  float dampingRot = 10;
  float desiredRot = 0;  // heading, degrees

  bool Inversing() const { return inversing_; }
  void SetInversing(bool on) { inversing_ = on; }
  float RollSpeed() const { return rollSpeed_; }
  void SetSpeed(float value) { rollSpeed_ = value * baseRollSpeed; }

  void Update() override;

  static void Reflect(strikeline::TypeBuilder<RollingController>& t);

 private:
  bool inversing_ = false;
  float rollSpeed_ = baseRollSpeed;
};
