// Base of the characters: finds and keeps the model handler below it.
#pragma once

#include "engine/core/Behaviour.h"

class ModelHandler;
class AnimatorHandler;

class BaseCharacter : public strikeline::Behaviour {
  STRIKELINE_TYPE(BaseCharacter)
 public:
  // The first ModelHandler among the descendants (this object included), cached.
  ::ModelHandler* ModelHandler();
  // The model handler's AnimatorHandler; none without a model handler.
  ::AnimatorHandler* AnimatorHandler();

  // The model handler swapped the model (its animator handler changed).
  virtual void OnModelChanged() {}

 private:
  strikeline::Ref<::ModelHandler> _modelHandler;
};
