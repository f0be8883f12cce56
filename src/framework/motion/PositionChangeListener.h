// Calls OnChanged after the frame's updates whenever its object has moved
// since the last report; the first frame always reports.
#pragma once

#include <functional>
#include <limits>

#include "engine/core/Behaviour.h"

class PositionChangeListener : public strikeline::Behaviour {
  STRIKELINE_TYPE(PositionChangeListener)
 public:
  std::function<void()> OnChanged;

  strikeline::Vector3 LastPosition() const { return lastPosition_; }
  float MaxDistanceChanged() const { return maxDistanceChanged_; }
  void SetMaxDistanceChanged(float d) { maxDistanceChanged_ = d; }  // kept for scenes; not used by the check

  void LateUpdate() override;

 private:
  static constexpr float kInf = std::numeric_limits<float>::infinity();
  strikeline::Vector3 lastPosition_{kInf, kInf, kInf};
  float maxDistanceChanged_ = 1;
};
