/*
 * Turns the object each frame to match the camera's orientation.
 */
#include "framework/motion/CameraFacingBillboard.h"

#include "engine/core/FieldCodec.h"

using namespace strikeline;

void CameraFacingBillboard::OnEnable() {
  if (!camera) camera = Camera::main();
}

void CameraFacingBillboard::LateUpdate() {
  if (!camera) return;
  const Quaternion r = camera->transform().rotation();
  // Aims along the camera's forward direction, not at the camera, so the object stays parallel to
  // the view; the up vector carries over the camera's roll.
  transform().LookAt(transform().position() + r * Vec3::forward, r * Vec3::up);
}

void CameraFacingBillboard::Reflect(strikeline::TypeBuilder<CameraFacingBillboard>& t) {
  t.Field("camera", &CameraFacingBillboard::camera);
}
