/*
 * Computes the ball's scaled shape and registers its radius for reflection.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"

namespace strikeline {

ColliderShape SphereCollider::Shape(Vector3 scale) const {
  const Vector3 a = glm::abs(scale);
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  // Radius 0.5 under scale (1, -4, 2) gives 2, since signs are dropped first.
  s.radius = std::abs(radius) * std::max({a.x, a.y, a.z});
  return s;
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
  ReflectCollider(t);
  t.Field("radius", &SphereCollider::radius);
}

}  // namespace strikeline
