/*
 * Describes a box solid from its size and the object's scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/FieldCodec.h"

namespace strikeline {

ColliderShape BoxCollider::Shape(Vector3 scale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  // abs allows mirrored scales: size 2 at scale -3 gives 3.
  s.halfExtents = glm::abs(size * scale) * 0.5f;
  return s;
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
  ReflectCollider(t);
  t.Field("size", &BoxCollider::size);
}

}  // namespace strikeline
