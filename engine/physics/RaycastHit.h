// The first collider a ray met.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace strikeline {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0, 0, 0};   // world position of the hit
  Vector3 normal{0, 0, 0};  // unit surface normal at the hit, facing the ray's origin side
  float distance = 0;       // metres from the ray's origin
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body; none for a static collider

  // The hit collider's transform; null when it is gone.
  Transform* transform() const;
};

}  // namespace strikeline
