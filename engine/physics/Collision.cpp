/*
 * Finds the object and transform behind a collision's collider, or null when it has none.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace strikeline {

GameObject* Collision::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

}  // namespace strikeline
