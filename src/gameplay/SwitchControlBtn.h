// Debug button, present only when cheats are on: toggles the level
// controller's ControlUsed between 0 and 1 and shows the mode's name.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

class SwitchControlBtn : public strikeline::Behaviour {
  STRIKELINE_TYPE(SwitchControlBtn)
 public:
  strikeline::Ref<strikeline::Text> controlText;

  void OnControlUpdated(int control);
  // Bound to the button's click.
  void OnClick();

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<SwitchControlBtn>& t);
};
