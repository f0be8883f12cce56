// A smooth curve through the transforms of this object and its active
// descendants (this object first, then hierarchy order), as uniform
// Catmull-Rom segments; each segment is walked in MaxStep steps.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CatmullRomSpline : public strikeline::Behaviour {
  STRIKELINE_TYPE(CatmullRomSpline)
 public:
  static constexpr float kNone = std::numeric_limits<float>::infinity();
  bool isLooping = true;
  float resolution = 0.2f;

  // Collected on first use and cached.
  const std::vector<strikeline::Ref<strikeline::Transform>>& ControlPoints();
  int MaxStep() const;
  // The next segment, or -1 past the last one of an open curve.
  int GetNextIdx(int idx);
  // The point at t (0..1) of segment idx; +infinity on every axis where an
  // open curve has no segment (its first and last two).
  strikeline::Vector3 GetPosition(int idx, float t);
  static bool IsNone(strikeline::Vector3 v) { return v.x == kNone; }

  static void Reflect(strikeline::TypeBuilder<CatmullRomSpline>& t);

 private:
  std::optional<std::vector<strikeline::Ref<strikeline::Transform>>> points_;
};
