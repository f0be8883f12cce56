// A shine that crosses its element from left to right: every `frequency`
// seconds it jumps just left of the element and moves to just right of it in
// 0.5 s, for as long as the element exists.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class GlimmerUI : public strikeline::Behaviour {
  STRIKELINE_TYPE(GlimmerUI)
 public:
  static constexpr float kCrossTime = 0.5f;  // s

  strikeline::Ref<strikeline::RectTransform> background;  // its own, taken when created
  strikeline::Ref<strikeline::RectTransform> glimmer;     // the shine
  float frequency = 1.5f;                                 // s of rest before each crossing

  void SetupGlimmer();

  void Awake() override;
  void Start() override;

  static void Reflect(strikeline::TypeBuilder<GlimmerUI>& t);
};
