// The character of one turn: runs towards its heading, judges the player's
// touch against the lane zones and calls back through three single listeners.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

#include "gameplay/AnimatorHandler.h"
#include "gameplay/Diamond.h"
#include "gameplay/ModelHandler.h"
#include "gameplay/TrailControl.h"


class MainCharacter : public strikeline::Behaviour {
  STRIKELINE_TYPE(MainCharacter)
 public:
  float desiredRot = 0;  // heading in degrees, positive towards +x
  strikeline::Ref<TrailControl> trailControl;
  strikeline::Ref<ModelHandler> modelHandler;
  strikeline::Ref<AnimatorHandler> animatorHandler;

  std::function<void(MainCharacter*)> onAttack;
  std::function<void(MainCharacter*)> onFailed;
  std::function<void(Diamond*)> onGetDiamond;

  // Unit run direction.
  strikeline::Vector3 Direction() const { return direction_; }
  void Move(strikeline::Vector3 direction);
  void ListenTouch() { listening_ = true; }
  bool listening() const { return listening_; }

  static void Reflect(strikeline::TypeBuilder<MainCharacter>& t) {
    t.Field("trailControl", &MainCharacter::trailControl)
        .Field("modelHandler", &MainCharacter::modelHandler)
        .Field("animatorHandler", &MainCharacter::animatorHandler);
  }

 private:
  strikeline::Vector3 direction_{0, 0, 1};
  bool listening_ = false;
};
