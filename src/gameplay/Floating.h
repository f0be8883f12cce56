// Buoyancy, switched on by the water: once per physics step a lift of
// gravity's size times a factor that is 1 with the action point at the
// surface, grows below it and fades to 0 at floatHeight above it; vertical
// speed damps it. The lift is a force at the action point, not scaled by mass.
// It switches itself off when created: objects float only once water has
// switched them on.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"

class Floating : public strikeline::Behaviour {
  STRIKELINE_TYPE(Floating)
 public:
  float waterLevel = 4;   // height of the surface, m
  float floatHeight = 2;  // m over which the lift grows from nothing to full
  float bounceDamp = 0.05f;
  strikeline::Vector3 buoyancyCentreOffset{0, 0, 0};  // local axes
  float forceFactor = 0;
  strikeline::Vector3 actionPoint{0, 0, 0};
  strikeline::Vector3 upLift{0, 0, 0};

  strikeline::Rigidbody* Rigidbody();
  void Awake() override { SetEnabled(false); }
  void FixedUpdate() override;

  static void Reflect(strikeline::TypeBuilder<Floating>& t);

 private:
  strikeline::Ref<strikeline::Rigidbody> _rigidbody;
};
