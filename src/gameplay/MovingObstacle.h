// A solid that sweeps across the lane along a route: the character and the
// pins collide with it. The route is the Point markers under this object
// (positions relative to it); the moving body is the MovablePathHandler
// among its children (a kinematic body), which moves in physics steps, so a
// run's result does not depend on the frame rate. The motion starts at the
// first physics step after the object appears, at the first point.
#pragma once

#include "engine/core/Behaviour.h"

class MovingObstacle : public strikeline::Behaviour {
  STRIKELINE_TYPE(MovingObstacle)
 public:
  float speed = 2;       // m/s along the route
  bool pingPong = true;  // back and forth; otherwise round from the last point to the first

  void FixedUpdate() override;

  static void Reflect(strikeline::TypeBuilder<MovingObstacle>& t);

 private:
  bool started_ = false;
};
