/*
 * Finds the parts of the current model on demand and swaps the model for another. Model picks the
 * child, and the animator and renderer lookups search below it, each keeping its result. InitModel
 * clears those results, puts the copy in place, informs the owning character and lets SetSkin find
 * the new renderer.
 */
#include "gameplay/ModelHandler.h"

#include "engine/core/Objects.h"
#include "engine/render/Animator.h"
#include "gameplay/AnimatorHandler.h"
#include "gameplay/BaseCharacter.h"

using namespace strikeline;

GameObject* ModelHandler::Model() {
  if (!_model && transform().childCount() > 0) {
    // A replaced model can still be among the children while its destruction is pending.
    for (Transform* c : transform().children())
      if (!c->gameObject().destroyRequested()) {
        _model = &c->gameObject();
        break;
      }
  }
  return _model.get();
}

::AnimatorHandler* ModelHandler::AnimatorHandler() {
  if (!_animatorHandler)
    if (GameObject* m = Model()) _animatorHandler = m->GetComponentInChildren<::AnimatorHandler>();
  return _animatorHandler.get();
}

MeshRenderer* ModelHandler::SkinnedMeshRenderer() {
  if (!_skinMeshRenderer)
    if (GameObject* m = Model()) _skinMeshRenderer = m->GetComponentInChildren<MeshRenderer>();
  return _skinMeshRenderer.get();
}

void ModelHandler::SetSkin(Sprite* skin) {
  skin_ = skin;
  if (MeshRenderer* r = SkinnedMeshRenderer()) r->material.SetTexture(Material::kDiffuse, skin);
}

void ModelHandler::InitModel(GameObject* form, Sprite* skin) {
  if (form) {
    Animator* old = GetComponentInChildren<Animator>(true);
    // An animator on this very object is spared, since destroying its object would take the
    // handler along.
    if (old && &old->gameObject() != &gameObject()) Destroy(&old->gameObject());
    // These belong to the old model; if kept, SetSkin could dress the old renderer.
    _animatorHandler = nullptr;
    _skinMeshRenderer = nullptr;
    GameObject* model = Instantiate(*form, &transform());
    model->transform().SetLocalPosition(Vec3::zero);
    model->transform().SetLocalRotation(Quat::identity);
    _model = model;
    if (BaseCharacter* owner = GetComponentInParent<BaseCharacter>()) owner->OnModelChanged();
  }
  SetSkin(skin);
}
