// Lane strip whose highlight grows as the boosted character advances.
#pragma once

#include "engine/core/Behaviour.h"

class MainCharacter;

class SpeedUpZone : public strikeline::Behaviour {
  STRIKELINE_TYPE(SpeedUpZone)
 public:
  void UpdateHighlight(MainCharacter* character);
  void SetHighlightScale(float scale) { highlightScale = scale; }
  float highlightScale = 0;  // 0..1 of the strip's length
};
