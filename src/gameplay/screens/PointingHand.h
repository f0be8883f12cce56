// The tutorial's pointing hand: it taps (or lifts off) in a loop at real-time
// pace, so that it reads at its own speed in the tutorial's slow motion, and,
// given a lane zone, stands with its fingertip on where that zone shows on the
// screen (the step's object moves; its line of text moves with it).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

class PointingHand : public strikeline::Behaviour {
  STRIKELINE_TYPE(PointingHand)
 public:
  enum class Motion { Tap = 0, Lift = 1 };
  enum class Target { None = 0, TapZone = 1, ReleaseZone = 2 };

  strikeline::Ref<strikeline::RectTransform> hand;  // the hand's image, its pivot at the fingertip
  Motion motion = Motion::Tap;
  Target target = Target::None;
  float travel = 28;    // px the fingertip moves below its point
  float period = 0.8f;  // s of real time per tap or lift

  // The fingertip's height over its point at `seconds` of real time, 0 or
  // below: a tap rests `travel` below and pokes up to the point at the middle
  // of each period; a lift leaves the point at each period's start and glides
  // `travel` down.
  static float Offset(Motion motion, float travel, float period, float seconds);

  void Start() override;
  void LateUpdate() override;

  static void Reflect(strikeline::TypeBuilder<PointingHand>& t);

 private:
  void StandOnTarget();

  strikeline::Vector2 rest_{0, 0};
  float startedAt_ = 0;  // s of real time
};
