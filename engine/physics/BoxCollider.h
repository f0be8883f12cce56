// A box of `size` (metres, in the object's axes), scaled with the object.
#pragma once

#include "engine/physics/Collider.h"

namespace strikeline {

class BoxCollider : public Collider {
  STRIKELINE_TYPE(BoxCollider)
 public:
  Vector3 size{1, 1, 1};

  ColliderShape Shape(Vector3 scale) const override;

  static void Reflect(TypeBuilder<BoxCollider>& t);
};

}  // namespace strikeline
