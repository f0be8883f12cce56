// A pickup worth one coin: the character touching its trigger collects it
// once (the collider goes, the effect and the sound play, and the gem jumps
// to the diamond counter on the screen and goes there; without a counter or
// a camera, or with jumpToCounter off, it hides at once).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/MeshRenderer.h"

class Diamond : public strikeline::Behaviour {
  STRIKELINE_TYPE(Diamond)
 public:
  bool jumpToCounter = true;
  float jumpDuration = 0.6f;  // s
  float jumpPower = 1.5f;     // m above the middle of the way

  void OnTriggerEnter(strikeline::Collider* other) override;

  static void Reflect(strikeline::TypeBuilder<Diamond>& t) {
    t.Field("jumpToCounter", &Diamond::jumpToCounter)
        .Field("jumpDuration", &Diamond::jumpDuration)
        .Field("jumpPower", &Diamond::jumpPower);
  }

 private:
  bool JumpToCounter(strikeline::MeshRenderer& gem);
};
