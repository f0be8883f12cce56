/*
 * Turns the object a little each frame towards desiredRot.
 */
#include "framework/motion/RotateController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

using namespace strikeline;

void RotateController::Update() {
  // With dampingRot 10, a 0.02 s frame passes 0.2.
  transform().SetRotation(Quat::TurnTowardsYaw(transform().rotation(), desiredRot, Time::deltaTime() * dampingRot));
}

void RotateController::RotateTo(Vector3 target) {
  // Only stores the heading, taken from the current position; Update does the turning.
  desiredRot = Vec3::SignedAngle(Vec3::forward, target - transform().position(), Vec3::up);
}

void RotateController::Reflect(strikeline::TypeBuilder<RotateController>& t) {
  t.Field("dampingRot", &RotateController::dampingRot).Field("desiredRot", &RotateController::desiredRot);
}
