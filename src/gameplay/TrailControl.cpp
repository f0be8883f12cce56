/*
 * Replaces the trail effect on demand and switches the particle system together with its direct
 * children.
 */
#include "gameplay/TrailControl.h"

#include "engine/core/Objects.h"

using namespace strikeline;

void TrailControl::SetTrailEffect(ParticleSystem* effect) {
  if (trailEffect_) Destroy(&trailEffect_->gameObject());
  if (!effect) return;
  ParticleSystem* copy = Instantiate(*effect, &transform());
  // Stored before Stop, which acts on this field.
  trailEffect_ = copy;
  Stop();
}

// Needs an effect: Play and Stop check for one first.
void TrailControl::SetChildrenActive(bool active) {
  for (Transform* child : trailEffect_->transform().children()) child->gameObject().SetActive(active);
}

void TrailControl::Play() {
  if (!trailEffect_) return;
  trailEffect_->Play();
  SetChildrenActive(true);
}

void TrailControl::Stop() {
  if (!trailEffect_) return;
  trailEffect_->Stop();
  SetChildrenActive(false);
}
