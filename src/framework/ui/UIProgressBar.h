// A fraction shown as the fill of an image and, optionally, as a percentage
// text ("0%" format: 0.5 shows "50%").
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIProgressBar : public strikeline::Behaviour {
  STRIKELINE_TYPE(UIProgressBar)
 public:
  strikeline::Ref<strikeline::Image> image;
  strikeline::Ref<strikeline::Text> progressText;
  float percent = 0.5f;  // kept within 0..1
  bool inverse = false;  // the fill shows 1 - percent (an inverted bar at 0 is empty)

  // At once. The text shows `value` as given, even beyond 0..1.
  void SetPercent(float value);
  // After `delay` seconds the fill and text run from the old to the new
  // fraction over `animDuration` seconds (the inverse rule is not applied
  // while it runs); then `callback`. A call while an earlier one still runs
  // first completes the earlier one, so its callback still comes.
  void SetPercent(float value, float animDuration, float delay, std::function<void()> callback = {});
  void SetText(float value);

  static void Reflect(strikeline::TypeBuilder<UIProgressBar>& t);

 private:
  void FinishAnimation();
  strikeline::TweenPtr animation_;
};
