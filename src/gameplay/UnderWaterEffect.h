// Switches the fog and the sky's tint when its object (the camera) crosses
// the water line; the scene's own look holds until the first crossing down.
#pragma once

#include "engine/core/Behaviour.h"

class UnderWaterEffect : public strikeline::Behaviour {
  STRIKELINE_TYPE(UnderWaterEffect)
 public:
  float waterHeight = 0;
  float normalFogDensity = 0.012f;
  strikeline::Color skyboxColor;
  strikeline::Color normalColor;
  float waterFogDensity = 0.08f;
  strikeline::Color skyboxUnderWaterColor{0.3f, 0.5f, 0.7f, 1};
  strikeline::Color underwaterColor{0.1f, 0.35f, 0.5f, 1};
  bool isUnderwater = false;

  void Update() override;

  static void Reflect(strikeline::TypeBuilder<UnderWaterEffect>& t);
};
