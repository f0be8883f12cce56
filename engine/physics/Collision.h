// What a contact callback is told. Each side of a contact gets its own view:
// `collider` and `rigidbody` are the other side's, normals point from the
// other side towards this one.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace strikeline {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{0, 0, 0};   // world position, midway between the two surfaces
  Vector3 normal{0, 1, 0};  // unit, from the other collider towards this one
  float separation = 0;     // metres; negative while the two overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's body; none when it is static
  // Velocity of the other body minus this one's just before the step that found
  // the contact (m/s); a static side counts as still.
  Vector3 relativeVelocity{0, 0, 0};
  // Total impulse the solver gave this side in that step (newton-seconds).
  Vector3 impulse{0, 0, 0};
  std::vector<ContactPoint> contacts;  // empty when the contact ends

  // The other side's object and transform; null when its collider is gone.
  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace strikeline
