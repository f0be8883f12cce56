/*
 * Dresses a display-only character from the save record once, in Awake, and gives the shop
 * handlers null-checked ways to its model, trail and animator for later changes.
 */
#include "gameplay/shop/CharacterPreview.h"

#include "engine/core/FieldCodec.h"
#include "gameplay/UserSaveData.h"

using namespace strikeline;

ModelHandler* CharacterPreview::modelHandler() const {
  return mainCharacter ? mainCharacter->modelHandler.get() : nullptr;
}

TrailControl* CharacterPreview::trailControl() const {
  return mainCharacter ? mainCharacter->trailControl.get() : nullptr;
}

::AnimatorHandler* CharacterPreview::animatorHandler() const {
  ModelHandler* handler = modelHandler();
  return handler ? handler->AnimatorHandler() : nullptr;
}

void CharacterPreview::Awake() {
  if (!mainCharacter) return;
  // Shown, never played: no physics moves it, only its heading and its mover.
  if (Rigidbody* body = mainCharacter->Rigidbody()) {
    body->isKinematic = true;
    body->useGravity = false;
  }
  const UserSaveData& save = UserSaveData::InsOrThrow();
  if (ModelHandler* handler = modelHandler()) {
    // The two scales cancel: 1/150 on the handler times 150 on the model gives 1. A model put on
    // later needs the 150 again, or it shows at 1/150 of its size.
    handler->transform().SetLocalScale(Vector3(1 / kModelScale));
    handler->InitModel(save.CharacterForm(), save.CharacterSkin());
    if (GameObject* model = handler->Model()) model->transform().SetLocalScale(Vector3(kModelScale));
  }
  if (TrailControl* trail = trailControl()) trail->SetTrailEffect(save.TrailEffect());
  // The same heading that TrailShopHandler restores when its tab closes.
  mainCharacter->desiredRot = 180;
}

void CharacterPreview::Reflect(strikeline::TypeBuilder<CharacterPreview>& t) {
  t.Field("mainCharacter", &CharacterPreview::mainCharacter).Field("moveController", &CharacterPreview::moveController);
}
