/*
 * Finds the body a collider belongs to and joins or leaves the physics world as the component is
 * enabled and disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace strikeline {

// Starts at the collider's own object, and skips bodies that are not registered.
Rigidbody* Collider::attachedRigidbody() const {
  // Runs for every collider before every step: no allocation.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->registered_) return body;
  return nullptr;
}

void Collider::OnEnable() {
  world_ = &PhysicsWorld::Current();
  world_->Register(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

}  // namespace strikeline
