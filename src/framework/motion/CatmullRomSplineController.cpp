/*
 * Moves an object after a target that steps along a spline. Every frame makes sure the walk has
 * begun, smooths the position towards the target and asks for the next sample once it is within
 * 0.002 units. A target of kNone, set when the spline has no next index, ends the motion.
 */
#include "framework/motion/CatmullRomSplineController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

using namespace strikeline;

void CatmullRomSplineController::Awake() { Begin(); }

// Made in code, the spline is given after creation: the first frame begins then.
void CatmullRomSplineController::Begin() {
  if (begun_ || !catmullRomSpline) return;
  begun_ = true;
  maxStep = catmullRomSpline->MaxStep();
  UpdateTarget();
}

void CatmullRomSplineController::UpdateTarget() {
  const Vector3 none{CatmullRomSpline::kNone, CatmullRomSpline::kNone, CatmullRomSpline::kNone};
  if (!catmullRomSpline) {
    target = none;
    return;
  }
  step += 1;
  // With maxStep 4, steps 1 to 4 sample 0.25 to 1; the fifth call moves to the next index and
  // samples it at 0.
  if (step > maxStep) {
    step = 0;
    idx = catmullRomSpline->GetNextIdx(idx);
    if (idx == -1) {
      target = none;
      return;
    }
  }
  target = catmullRomSpline->GetPosition(idx, static_cast<float>(step) / static_cast<float>(maxStep));
}

void CatmullRomSplineController::Update() {
  Begin();
  if (!HasTarget()) return;
  const Vector3 p = Mathf::SmoothDamp(transform().position(), target, vel, smoothTime, speed, Time::deltaTime());
  transform().SetPosition(p);
  if (Vec3::Distance(p, target) < 0.002f) UpdateTarget();
}

void CatmullRomSplineController::Reflect(strikeline::TypeBuilder<CatmullRomSplineController>& t) {
  t.Field("speed", &CatmullRomSplineController::speed)
      .Field("smoothTime", &CatmullRomSplineController::smoothTime)
      .Field("catmullRomSpline", &CatmullRomSplineController::catmullRomSpline);
}
