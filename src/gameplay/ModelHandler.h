// Owns the character's visible model (its first child): a copy of the
// equipped form, dressed in the equipped skin. Also used by the shop's preview.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

class AnimatorHandler;

class ModelHandler : public strikeline::Behaviour {
  STRIKELINE_TYPE(ModelHandler)
 public:
  strikeline::Sprite* Skin() const { return skin_.get(); }
  void SetSkin(strikeline::Sprite* skin);

  // The first child's object, cached.
  strikeline::GameObject* Model();
  // The first AnimatorHandler among the model's descendants, cached.
  ::AnimatorHandler* AnimatorHandler();
  // The model's first mesh renderer (the skinned one), cached.
  strikeline::MeshRenderer* SkinnedMeshRenderer();

  // Replaces the model by a copy of `form` and dresses it in `skin`. Without a
  // form the current model stays and only the skin changes.
  void InitModel(strikeline::GameObject* form, strikeline::Sprite* skin);
  void SetModel(strikeline::GameObject* form, strikeline::Sprite* skin) { InitModel(form, skin); }
  void SetModel(strikeline::GameObject* form) { InitModel(form, Skin()); }

 private:
  strikeline::Ref<strikeline::Sprite> skin_;
  strikeline::Ref<strikeline::GameObject> _model;
  strikeline::Ref<::AnimatorHandler> _animatorHandler;
  strikeline::Ref<strikeline::MeshRenderer> _skinMeshRenderer;
};
