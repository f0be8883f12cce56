/*
 * Halves the scaled size; absolute values keep mirrored objects' extents positive.
 */
#include "engine/physics/BoxCollider.h"

namespace strikeline {

ColliderShape BoxCollider::Shape(Vector3 scale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.halfExtents = glm::abs(size * scale) * 0.5f;
  return s;
}

}  // namespace strikeline
