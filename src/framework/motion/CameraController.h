// A follow camera rig: the rig follows `target` (clamped per axis to the
// bounds) plus the offset given by `offsetControl`'s local position, and the
// camera among its children looks at `lookAt`. It runs in the slot chosen by
// updateType: 0 every frame, 1 after all other updates, 2 every physics
// step, anything else never.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"

enum class SmoothType { SmoothDamp = 0, SmoothLerp = 1 };

class CameraController : public strikeline::Behaviour {
  STRIKELINE_TYPE(CameraController)
 public:
  strikeline::Ref<strikeline::Transform> target;
  strikeline::Ref<strikeline::Transform> lookAt;
  strikeline::Ref<strikeline::Transform> offsetControl;
  float dampTime = 0.2f;
  float smooth = 0;
  bool useBoundX = true;
  bool useBoundY = true;
  bool useBoundZ = true;
  strikeline::Vector3 minBound{0, 0, 0};
  strikeline::Vector3 maxBound{0, 0, 0};
  int updateType = 0;
  SmoothType smoothType = SmoothType::SmoothDamp;
  strikeline::Ref<strikeline::Camera> camera;
  strikeline::Vector3 currentVelocity{0, 0, 0};

  strikeline::Vector3 CurrentOffset() const;
  // The animator on the rig's own object, or none; looked up on first use
  // and again while there is none.
  strikeline::Animator* Animation();
  // Tweens the offset there over `duration` after `delay`; at once when duration <= 0.
  void LerpOffset(strikeline::Vector3 offset, float duration, float delay);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  static void Reflect(strikeline::TypeBuilder<CameraController>& t);

 private:
  void Follow();
  strikeline::Ref<strikeline::Animator> _animation;
};
