// The boot's one progress bar, moving from the first frame to the menu: the
// boot loader's waits and steps fill the scene loader's bar up to its
// `progressFrom` share, at the pace their waits are authored, and the scene
// load fills the rest (SceneLoader::SetProgress). It never moves back.
#pragma once

#include "engine/core/Behaviour.h"

class BootProgress : public strikeline::Behaviour {
  STRIKELINE_TYPE(BootProgress)
 public:
  void Update() override;

  static void Reflect(strikeline::TypeBuilder<BootProgress>&) {}

 private:
  float elapsed_ = 0;  // s of scaled game time, as the boot loader waits
  float shown_ = 0;
};
