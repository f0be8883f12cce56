// Distances and ground-plane headings between points.
#pragma once

#include "engine/core/Math.h"

class Vector3Ext {
 public:
  // Squared length of from - to.
  static float SqrDistance(strikeline::Vector3 from, strikeline::Vector3 to);
  // Length of from - to.
  static float Distance(strikeline::Vector3 from, strikeline::Vector3 to);
  // Heading in degrees of the direction from -> to in the ground plane:
  // 0 along +z, +90 along +x (atan2(x, z)).
  static float AngleY(strikeline::Vector3 from, strikeline::Vector3 to);
};
