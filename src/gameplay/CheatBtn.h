// Debug button that jumps to the level number typed in its input field.
// Present only in builds whose constants enable cheats.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/InputField.h"

class CheatBtn : public strikeline::Behaviour {
  STRIKELINE_TYPE(CheatBtn)
 public:
  strikeline::Ref<strikeline::InputField> levelInputField;

  void Awake() override;
  // Bound to the button's click.
  void CheatLevel();

  static void Reflect(strikeline::TypeBuilder<CheatBtn>& t);
};
