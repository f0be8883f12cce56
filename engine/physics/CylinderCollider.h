// An upright cylinder along the object's y axis (a pin's body, a puck):
// `height` end to end; the height scales with y, the radius with the larger
// of x and z.
#pragma once

#include "engine/physics/Collider.h"

namespace strikeline {

class CylinderCollider : public Collider {
  STRIKELINE_TYPE(CylinderCollider)
 public:
  float radius = 0.5f;
  float height = 2.0f;

  ColliderShape Shape(Vector3 scale) const override;

  static void Reflect(TypeBuilder<CylinderCollider>& t);
};

}  // namespace strikeline
