// The lane strip whose highlight fills up (x scale 0..1) as the boosted
// character runs over it, measured from the strip's origin.
#pragma once

#include "engine/core/Behaviour.h"

class MainCharacter;

class SpeedUpZone : public strikeline::Behaviour {
  STRIKELINE_TYPE(SpeedUpZone)
 public:
  static constexpr float length = 2.646f;  // metres of strip per unit of its x scale

  strikeline::Ref<strikeline::Transform> body;
  strikeline::Ref<strikeline::Transform> bodyHighlight;
  float maxLength = 0;  // metres; body x scale * length, set when enabled

  void SetHighlightScale(float scaleX);
  float HighlightScale() const { return highlightScale_; }
  // Follows the character only while its touch began in the tap zone.
  void UpdateHighlight(MainCharacter* character);

  void OnEnable() override;

  static void Reflect(strikeline::TypeBuilder<SpeedUpZone>& t);

 private:
  float highlightScale_ = 0;
};
