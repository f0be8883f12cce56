/*
 * Moves the rig toward its target in the chosen update slot and then turns the camera. Follow
 * clamps the target's position, adds the current offset and smooths from the present position to
 * that point. LerpOffset moves offsetControl rather than the rig, so a new offset reaches the rig
 * through later Follow calls. Without a target Follow does nothing, so lookAt has no effect
 * either.
 */
#include "framework/motion/CameraController.h"

#include <limits>

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

using namespace strikeline;

void CameraController::Start() {
  if (!camera) camera = GetComponentInChildren<Camera>();
}

void CameraController::Update() {
  if (updateType == 0) Follow();
}
void CameraController::LateUpdate() {
  if (updateType == 1) Follow();
}
void CameraController::FixedUpdate() {
  if (updateType == 2) Follow();
}

Vector3 CameraController::CurrentOffset() const {
  return offsetControl ? offsetControl->localPosition() : Vector3(0, 0, 0);
}

Animator* CameraController::Animation() {
  if (!_animation) _animation = GetComponent<Animator>();
  return _animation.get();
}

void CameraController::Follow() {
  if (!target) return;
  Vector3 p = target->position();
  // Equal bounds pin an axis: with useBoundX on and both bounds left at 0, p.x is 0 wherever the
  // target is.
  if (useBoundX) p.x = Mathf::Clamp(p.x, minBound.x, maxBound.x);
  if (useBoundY) p.y = Mathf::Clamp(p.y, minBound.y, maxBound.y);
  if (useBoundZ) p.z = Mathf::Clamp(p.z, minBound.z, maxBound.z);
  // The offset comes after the clamp and may carry the rig past a bound: target x 14, maximum 10
  // and offset 2 give 12.
  const Vector3 desired = p + CurrentOffset();
  const float dt = Time::deltaTime();
  // The lerp covers smooth * dt of the remaining distance: smooth 5 at dt 0.02 covers a tenth per
  // call, and smooth 0 leaves the rig where it is. The damped branch needs currentVelocity kept
  // between calls, since SmoothDamp carries its speed there.
  if (smoothType == SmoothType::SmoothLerp) {
    transform().SetPosition(Vec3::Lerp(transform().position(), desired, smooth * dt));
  } else {
    // The smooth time is dampTime frames' worth: with 0.2 the rig follows almost rigidly.
    transform().SetPosition(Mathf::SmoothDamp(transform().position(), desired, currentVelocity, dampTime * dt,
                                              std::numeric_limits<float>::infinity(), dt));
  }
  // Turned after the move, so the camera aims from its new position.
  if (camera && lookAt) camera->transform().LookAt(lookAt->position());
}

void CameraController::LerpOffset(Vector3 offset, float duration, float delay) {
  if (!offsetControl) return;
  if (duration > 0)
    Tweens::LocalMove(*offsetControl, offset, duration)->SetDelay(delay);
  else
    offsetControl->SetLocalPosition(offset);
}

void CameraController::Reflect(strikeline::TypeBuilder<CameraController>& t) {
  t.Field("target", &CameraController::target)
      .Field("lookAt", &CameraController::lookAt)
      .Field("offsetControl", &CameraController::offsetControl)
      .Field("dampTime", &CameraController::dampTime)
      .Field("smooth", &CameraController::smooth)
      .Field("useBoundX", &CameraController::useBoundX)
      .Field("useBoundY", &CameraController::useBoundY)
      .Field("useBoundZ", &CameraController::useBoundZ)
      .Field("minBound", &CameraController::minBound)
      .Field("maxBound", &CameraController::maxBound)
      .Field("updateType", &CameraController::updateType)
      .Field("smoothType", &CameraController::smoothType);
}
