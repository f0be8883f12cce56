// Base of the collision shapes. A collider on an object with a Rigidbody, or
// below one in the hierarchy, is part of that body (the nearest enabled one
// up the parents); otherwise it is static. A trigger reports overlaps
// (OnTriggerEnter / OnTriggerExit) instead of pushing back.
//
// The collider joins the physics world when it is enabled on an active scene
// object and leaves it when disabled or destroyed; leaving ends its overlaps
// and contacts, whose exits are reported at the next physics step. Field
// changes (size, centre, trigger flag, the object's scale or its place under
// the body) are picked up before each step.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/physics/ColliderShape.h"

namespace strikeline {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderState;
}

class Collider : public Behaviour {
  STRIKELINE_TYPE(Collider)
 public:
  bool isTrigger = false;
  Vector3 center{0, 0, 0};  // offset in the object's own axes and scale
  // Coulomb friction, 0 = ice; a contact uses the mean of its two colliders.
  float friction = 0.6f;
  // Restitution 0..1, 1 = keeps all its speed; a contact uses the mean of the two.
  float bounciness = 0.0f;

  // The body this collider is part of: the nearest enabled Rigidbody on its
  // object or an ancestor; null for a static collider.
  Rigidbody* attachedRigidbody() const;

  // The solid in world units for a given scale of the object.
  virtual ColliderShape Shape(Vector3 scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class T>
  static void ReflectCollider(TypeBuilder<T>& t) {
    t.Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
  }

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  bool registered_ = false;
  detail::ColliderState* state_ = nullptr;  // owned by the world while registered
};

}  // namespace strikeline
