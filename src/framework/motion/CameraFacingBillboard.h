// Keeps its object showing the same face to a camera (the main camera when
// none is set), after all other updates of the frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"

class CameraFacingBillboard : public strikeline::Behaviour {
  STRIKELINE_TYPE(CameraFacingBillboard)
 public:
  strikeline::Ref<strikeline::Camera> camera;

  void OnEnable() override;
  void LateUpdate() override;

  static void Reflect(strikeline::TypeBuilder<CameraFacingBillboard>& t);
};
