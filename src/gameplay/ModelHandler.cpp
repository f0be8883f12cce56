#include "gameplay/ModelHandler.h"

#include "engine/core/Objects.h"

using namespace strikeline;

void ModelHandler::InitModel(GameObject* form, Sprite* skin) {
  if (model_) Destroy(model_.get());
  model_ = form ? Instantiate(*form, &transform()) : nullptr;
  skin_ = skin;
}
