/*
 * Computes a solid's volume from the dimensions its kind uses.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>

namespace strikeline {

float ColliderShape::volume() const {
  constexpr float kBall = 4.0f / 3.0f * Mathf::PI;
  switch (kind) {
    case Kind::Box:
      return 8 * halfExtents.x * halfExtents.y * halfExtents.z;
    case Kind::Sphere:
      return kBall * radius * radius * radius;
    case Kind::Capsule:
      // Straight part plus two half-ball caps; at height 1 and radius 0.5 the straight part is 0,
      // leaving a ball.
      return Mathf::PI * radius * radius * std::max(height - 2 * radius, 0.0f) + kBall * radius * radius * radius;
    case Kind::Cylinder:
      return Mathf::PI * radius * radius * height;
  }
  return 0;
}

}  // namespace strikeline
