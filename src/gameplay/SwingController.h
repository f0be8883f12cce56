// The swinging pointer of the in-game screen: it sweeps its roll between the
// ends of swingRange, one second per leg, and a press fixes the heading of
// the run from the roll at that moment (inside safeRange the inner swing
// boundaries apply, outside it the outer ones), then starts the run.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/util/Range.h"
#include "gameplay/RangeField.h"

class SwingBoundaries;

class SwingController : public strikeline::Behaviour, public strikeline::IPointerDownHandler {
  STRIKELINE_TYPE(SwingController)
 public:
  strikeline::Ref<strikeline::Transform> cursor;
  Range swingRange{-60, 60};  // degrees of roll
  Range safeRange{-20, 20};
  strikeline::TweenPtr cursorTW;

  // The run's heading for a pointer roll as the engine reports it (0..360):
  // rolls over 180 count as negative; a positive roll sends the run left.
  static float HeadingFor(float roll, Range swingRange, Range safeRange, const SwingBoundaries* boundaries);

  // The pointer-down handler of the control: the press, then the UI's "Click".
  void OnPointerDown(const strikeline::PointerEventData& data) override;
  void OnClick();
  // Scaled game time at which the control was last enabled (its sweep began).
  double EnabledAt() const { return enabledAt_; }

  void OnEnable() override;
  void OnDisable() override;
  // Shows the tutorial's first step when the pointer reaches the middle or
  // crosses it between two frames.
  void Update() override;

  static void Reflect(strikeline::TypeBuilder<SwingController>& t);

 private:
  double enabledAt_ = 0;
  std::optional<float> lastRoll_;  // signed roll at the last update, degrees
};
