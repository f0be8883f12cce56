// Shorthands for the physics of the current runtime.
#pragma once

#include <limits>

#include "engine/physics/PhysicsWorld.h"

namespace strikeline::Physics {

// Brings the world up to date with the transforms before casting; `hit` is written only when this
// returns true.
inline bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                    uint32_t layerMask = PhysicsWorld::kDefaultRaycastLayers, bool hitTriggers = true) {
  return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}
inline Vector3 gravity() { return PhysicsWorld::Current().settings.gravity; }
// Stored in the settings only; the next sync compares it with what each body was built with.
inline void SetGravity(Vector3 g) { PhysicsWorld::Current().settings.gravity = g; }
inline void IgnoreLayerCollision(int a, int b, bool ignore = true) {
  PhysicsWorld::Current().IgnoreLayerCollision(a, b, ignore);
}

}  // namespace strikeline::Physics
