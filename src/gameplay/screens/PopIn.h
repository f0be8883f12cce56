// A UI element that pops in each time it is shown: from nothing past its
// full size and back (an out-back ease), in game time. The end-of-level
// stars wear it, so each one lands with a pop as the star row reveals it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

class PopIn : public strikeline::Behaviour {
  STRIKELINE_TYPE(PopIn)
 public:
  float duration = 0.35f;  // s

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<PopIn>& t);

 private:
  strikeline::TweenPtr tween_;
};
