// A capsule along the object's x, y or z axis (`direction` 0, 1, 2):
// `height` is end to end, caps included; a height below 2 * radius makes a
// ball. The height scales with that axis, the radius with the larger of the
// other two.
#pragma once

#include "engine/physics/Collider.h"

namespace strikeline {

class CapsuleCollider : public Collider {
  STRIKELINE_TYPE(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  ColliderShape Shape(Vector3 scale) const override;

  static void Reflect(TypeBuilder<CapsuleCollider>& t);
};

}  // namespace strikeline
