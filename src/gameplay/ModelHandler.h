// Owns the character's visible model: a copy of the equipped form, dressed
// in the equipped skin.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

class ModelHandler : public strikeline::Behaviour {
  STRIKELINE_TYPE(ModelHandler)
 public:
  void InitModel(strikeline::GameObject* form, strikeline::Sprite* skin);
  strikeline::GameObject* Model() const { return model_.get(); }
  strikeline::Sprite* Skin() const { return skin_.get(); }

 private:
  strikeline::Ref<strikeline::GameObject> model_;
  strikeline::Ref<strikeline::Sprite> skin_;
};
