// Holds the character's trail effect: a stopped copy of the equipped trail,
// played while the boost lasts.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/ParticleSystem.h"

class TrailControl : public strikeline::Behaviour {
  STRIKELINE_TYPE(TrailControl)
 public:
  // Replaces the old trail by a stopped copy of `effect`; none removes it.
  void SetTrailEffect(strikeline::ParticleSystem* effect);
  strikeline::ParticleSystem* Current() const { return current_.get(); }
  void Play();
  void Stop();

 private:
  strikeline::Ref<strikeline::ParticleSystem> current_;
};
