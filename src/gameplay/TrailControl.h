// Holds the character's trail effect: a stopped copy of the equipped trail,
// played while the boost lasts (and on the shop's trail tab).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

class TrailControl : public strikeline::Behaviour {
  STRIKELINE_TYPE(TrailControl)
 public:
  // Destroys the current effect's object; with a template, a stopped copy of it
  // under this control becomes the effect. With none, the old effect is gone and
  // TrailEffect reads as none once its object is destroyed.
  void SetTrailEffect(strikeline::ParticleSystem* effect);
  strikeline::ParticleSystem* TrailEffect() const { return trailEffect_.get(); }
  // Plays the effect and activates its direct children (extra emitters, glows).
  void Play();
  // Stops the effect and deactivates its direct children.
  void Stop();

 private:
  void SetChildrenActive(bool active);
  strikeline::Ref<strikeline::ParticleSystem> trailEffect_;
};
