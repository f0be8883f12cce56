// The shop's preview character: a MainCharacter for display only, dressed from
// the saved record when created and afterwards only by the shop handlers.
#pragma once

#include "engine/core/Behaviour.h"
#include "gameplay/MainCharacter.h"
#include "gameplay/shop/MoveController.h"

class CharacterPreview : public strikeline::Behaviour {
  STRIKELINE_TYPE(CharacterPreview)
 public:
  // The preview's models are shown at this local scale under a model handler
  // scaled to match (the form handler sets it on every model it puts on).
  static constexpr float kModelScale = 150;

  strikeline::Ref<::MainCharacter> mainCharacter;
  strikeline::Ref<::MoveController> moveController;

  ModelHandler* modelHandler() const;
  TrailControl* trailControl() const;
  ::AnimatorHandler* animatorHandler() const;

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<CharacterPreview>& t);
};
