/*
 * Computes the cylinder's scaled shape from its fields and registers those fields for reflection.
 */
#include "engine/physics/CylinderCollider.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"

namespace strikeline {

ColliderShape CylinderCollider::Shape(Vector3 scale) const {
  const Vector3 a = glm::abs(scale);
  ColliderShape s;
  s.kind = ColliderShape::Kind::Cylinder;
  s.axis = 1;
  // Radius 0.5 under scale (2, 1, -3) gives 1.5; abs keeps mirrored scales positive.
  s.radius = std::abs(radius) * std::max(a.x, a.z);
  s.height = std::abs(height) * a.y;
  return s;
}

void CylinderCollider::Reflect(TypeBuilder<CylinderCollider>& t) {
  ReflectCollider(t);
  t.Field("radius", &CylinderCollider::radius).Field("height", &CylinderCollider::height);
}

}  // namespace strikeline
