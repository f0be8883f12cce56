// A decoration that turns to watch the character (through the
// RotateController on its object), wherever it runs or flies.
#pragma once

#include "engine/core/Behaviour.h"
#include "framework/motion/RotateController.h"

class MainCharacter;

class WatchCharacter : public strikeline::Behaviour {
  STRIKELINE_TYPE(WatchCharacter)
 public:
  void Update() override;

 private:
  strikeline::Ref<RotateController> rotate_;
  strikeline::Ref<MainCharacter> character_;
};
