// Glides its object along a CatmullRomSpline, target by target, with the
// engine's critically damped smoothing.
#pragma once

#include <limits>

#include "engine/core/Behaviour.h"
#include "framework/motion/CatmullRomSpline.h"

class CatmullRomSplineController : public strikeline::Behaviour {
  STRIKELINE_TYPE(CatmullRomSplineController)
 public:
  float speed = 10;
  float smoothTime = 1;
  strikeline::Ref<CatmullRomSpline> catmullRomSpline;
  int maxStep = 0;
  // Index handed to the spline; -1 once GetNextIdx has no further one.
  int idx = 0;
  // Runs from 0 to maxStep within one index; raised before sampling, so the first sample is step
  // 1.
  int step = 0;
  strikeline::Vector3 target{CatmullRomSpline::kNone, CatmullRomSpline::kNone, CatmullRomSpline::kNone};
  // SmoothDamp's velocity, kept between frames so that the speed carries over to each new target.
  strikeline::Vector3 vel{0, 0, 0};

  void Awake() override;
  void Update() override;
  void UpdateTarget();
  bool HasTarget() const { return !CatmullRomSpline::IsNone(target); }

  static void Reflect(strikeline::TypeBuilder<CatmullRomSplineController>& t);

 private:
  void Begin();
  // Lets Update call Begin every frame while the set-up runs once.
  bool begun_ = false;
};
