// Four markers of the level map that turn the swinging pointer into a
// heading: the inner pair bounds the safe sector, the outer pair the rest.
// Angles in degrees about the vertical axis from +z to the marker as seen
// from the start point, positive to the right (+x), -180..180.
#pragma once

#include "engine/core/Behaviour.h"

class SwingBoundaries : public strikeline::Behaviour {
  STRIKELINE_TYPE(SwingBoundaries)
 public:
  strikeline::Ref<strikeline::Transform> outterLeft;
  strikeline::Ref<strikeline::Transform> innerLeft;
  strikeline::Ref<strikeline::Transform> innerRight;
  strikeline::Ref<strikeline::Transform> outterRight;

  // Set by the level controller when the level loads; the boundaries' own
  // position stands in until then.
  strikeline::Transform* StartPoint() const { return startPoint_.get(); }
  void SetStartPoint(strikeline::Transform* t) { startPoint_ = t; }

  float InnerLeftAngle() const { return AngleTo(innerLeft.get()); }
  float InnerRightAngle() const { return AngleTo(innerRight.get()); }
  float OutterLeftAngle() const { return AngleTo(outterLeft.get()); }
  float OutterRightAngle() const { return AngleTo(outterRight.get()); }

  static void Reflect(strikeline::TypeBuilder<SwingBoundaries>& t);

 private:
  // 0 for a missing marker.
  float AngleTo(const strikeline::Transform* marker) const;
  strikeline::Ref<strikeline::Transform> startPoint_;
};
