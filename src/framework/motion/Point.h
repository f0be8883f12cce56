// A marker of a route (MovablePathConfig): its world position, with optional
// noise drawn anew on every read.
#pragma once

#include "engine/core/Behaviour.h"

class Point : public strikeline::Behaviour {
  STRIKELINE_TYPE(Point)
 public:
  bool useNoise = false;
  float noiseRadius = 0;
  bool noiseX = false;
  bool noiseY = false;
  bool noiseZ = false;
  // Editor drawing only.
  bool GizmoShowNodes = true;
  strikeline::Color color{1, 1, 1, 1};
  strikeline::Color radiusColor{0, 1, 1, 1};

  strikeline::Vector3 GetPosition() const;

  static void Reflect(strikeline::TypeBuilder<Point>& t);
};
