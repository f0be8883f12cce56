// A ball of `radius` metres; scaled by the largest axis of the object's scale.
#pragma once

#include "engine/physics/Collider.h"

namespace strikeline {

class SphereCollider : public Collider {
  STRIKELINE_TYPE(SphereCollider)
 public:
  float radius = 0.5f;

  ColliderShape Shape(Vector3 scale) const override;

  static void Reflect(TypeBuilder<SphereCollider>& t);
};

}  // namespace strikeline
