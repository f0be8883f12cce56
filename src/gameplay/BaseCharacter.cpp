/*
 * Looks up the model handler when the cached reference is empty, and asks it for the animator
 * handler on each call.
 */
#include "gameplay/BaseCharacter.h"

#include "gameplay/AnimatorHandler.h"
#include "gameplay/ModelHandler.h"

::ModelHandler* BaseCharacter::ModelHandler() {
  if (!_modelHandler) _modelHandler = GetComponentInChildren<::ModelHandler>();
  return _modelHandler.get();
}

::AnimatorHandler* BaseCharacter::AnimatorHandler() {
  ::ModelHandler* m = ModelHandler();
  return m ? m->AnimatorHandler() : nullptr;
}
