// A small picture of the rack in a corner of the screen while the player
// aims: a camera (an inset, Camera::IsInset) behind and above the level's
// target point, looking down at it, so the shape of the pins still standing
// reads before the press, at every turn. It draws only while the swing control
// is up; the main camera, the run and its physics never see it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GameManager;
class SwingController;

class RackCamera : public strikeline::Behaviour {
  STRIKELINE_TYPE(RackCamera)
 public:
  strikeline::Ref<GameManager> gameManager;      // scene data
  strikeline::Vector3 offset{0, 5, -5.5f};       // metres from the target point, world axes
  strikeline::Vector3 lookAtOffset{0, 0, 0.4f};  // metres past the target point it looks at

  void LateUpdate() override;

  static void Reflect(strikeline::TypeBuilder<RackCamera>& t);

 private:
  strikeline::Ref<SwingController> swing_;  // found once the in-game view exists
};
