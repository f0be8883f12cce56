// World-wide tuning of the physics. Changes take effect at the next step.
#pragma once

#include "engine/core/Math.h"

namespace strikeline {

struct PhysicsSettings {
  Vector3 gravity{0, -9.81f, 0};  // m/s^2
  // Contacts closing slower than this (m/s) do not bounce, whatever their bounciness.
  float bounceThreshold = 2.0f;
  // A body falls asleep once it has stayed below both speeds for 2 seconds
  // together with every body it touches (m/s, rad/s).
  float sleepLinearSpeed = 0.1f;
  float sleepAngularSpeed = 0.1f;
  // Surfaces closer than this (metres) count as touching for enter and exit.
  float contactOffset = 0.01f;
  // Rolling resistance at every contact, as the lever arm (metres) of the
  // torque that opposes rolling: a ball rolling on a lane loses about
  // g * r_res / (1.4 * radius) m/s each second. A little of it keeps
  // capsules and cylinders lying on flat ground from creeping into a roll
  // (an artefact of the contact cache) and lets rolling bodies come to rest.
  float rollingResistance = 0.001f;
  // Solver passes per step; more makes stacks and fast impacts stiffer.
  int solverIterations = 10;
};

}  // namespace strikeline
