/*
 * Blends the rotation each frame towards the wanted heading and an advancing roll.
 */
#include "framework/motion/RollingController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

using namespace strikeline;

void RollingController::Update() {
  // At speed 6 the roll speed is 4320 degrees per second, so a 0.02 s frame aims 86.4 degrees
  // further, or back when inversing.
  const float roll = transform().eulerAngles().z + (inversing_ ? -1.0f : 1.0f) * rollSpeed_ * Time::deltaTime();
  // The factor is the physics step's, although this runs once per frame.
  const float t = Time::fixedDeltaTime() * dampingRot;
  transform().SetRotation(Quat::Lerp(transform().rotation(), Quat::Euler(0, desiredRot, roll), t));
}

void RollingController::Reflect(strikeline::TypeBuilder<RollingController>& t) {
  t.Field("dampingRot", &RollingController::dampingRot).Field("desiredRot", &RollingController::desiredRot);
}
