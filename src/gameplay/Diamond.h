// A pickup worth one coin: the character touching its trigger collects it
// once (the collider goes, the effect and the sound play, and the gem flies
// straight to the diamond counter's icon on the screen, shrinking to the icon's
// height, and goes there; without a counter or a camera, or with jumpToCounter
// off, it hides at once). On the screen the straight way runs from below the
// counter to it, never over the counters above it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"

class Diamond : public strikeline::Behaviour {
  STRIKELINE_TYPE(Diamond)
 public:
  bool jumpToCounter = true;
  float jumpDuration = 0.6f;  // s

  void OnTriggerEnter(strikeline::Collider* other) override;

  static void Reflect(strikeline::TypeBuilder<Diamond>& t);

 private:
  bool JumpToCounter(strikeline::MeshRenderer& gem);
};
