/*
 * Describes a capsule solid from its fields and the object's scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"

namespace strikeline {

ColliderShape CapsuleCollider::Shape(Vector3 scale) const {
  const Vector3 a = glm::abs(scale);
  // Any direction other than 0 or 2 counts as y.
  const int axis = direction == 0 || direction == 2 ? direction : 1;
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.axis = axis;
  // At scale (2, 3, 4) along y, radius 0.5 becomes 2 and height 2 becomes 6.
  s.radius = std::abs(radius) * std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
  s.height = std::abs(height) * a[axis];
  return s;
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
  ReflectCollider(t);
  t.Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

}  // namespace strikeline
