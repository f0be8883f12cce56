// The level map's limits for the swinging pointer, measured from the start point.
#pragma once

#include "engine/core/Behaviour.h"

class SwingBoundaries : public strikeline::Behaviour {
  STRIKELINE_TYPE(SwingBoundaries)
 public:
  strikeline::Transform* StartPoint() const { return startPoint_.get(); }
  void SetStartPoint(strikeline::Transform* t) { startPoint_ = t; }

 private:
  strikeline::Ref<strikeline::Transform> startPoint_;
};
