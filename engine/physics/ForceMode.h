// How a push given to a rigid body changes its velocity (dt is the physics
// step, m the body's mass).
#pragma once

namespace strikeline {

enum class ForceMode {
  Force,           // dv = F * dt / m, spread over the next step (newtons)
  Acceleration,    // dv = a * dt, mass ignored (m/s^2)
  Impulse,         // dv = J / m, at once (newton-seconds)
  VelocityChange,  // dv = v, at once, mass ignored (m/s)
};

}  // namespace strikeline
