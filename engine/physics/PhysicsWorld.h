// The physics of a run: a Bullet world stepped once per fixed step of the
// frame loop (0.02 s), right after the behaviours' FixedUpdate. Before each
// step it picks up what game code changed (enabled colliders and bodies,
// their fields, moved transforms); after it, it writes the bodies' poses to
// their transforms and reports contacts and trigger overlaps that began or
// ended, to every behaviour on the collider's object and, when different, on
// its rigid body's object (disabled behaviours included, as they may want to
// switch themselves on).
//
// Reported: trigger enter/exit when a collider overlaps a trigger and at
// least one of the two has a rigid body; collision enter/exit between solid
// colliders when at least one body is dynamic. Colliders of the same body
// never meet.
//
// Reached through Runtime::Current().Module<PhysicsWorld>() (or Current()),
// made on first use.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/RuntimeModule.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"

namespace strikeline {

class Collider;
class Rigidbody;

class PhysicsWorld : public RuntimeModule {
 public:
  // Layer masks: bit n stands for object layer n (0..31).
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the current runtime.
  static PhysicsWorld& Current();

  PhysicsSettings settings;

  // The nearest collider along the ray within `maxDistance` metres (any
  // length, infinity included) whose object's layer is in `layerMask`;
  // triggers count unless `hitTriggers` is false. A collider that contains
  // the origin may be reported at distance 0.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
               uint32_t layerMask = kDefaultRaycastLayers, bool hitTriggers = true);

  // Objects on layers a and b pass through each other and report nothing.
  // Applies per body: the colliders of a body meet others by the layer of the
  // body's object; static colliders and triggers by their own object's layer.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;

  // Registered bodies and colliders (enabled, on active scene objects).
  int bodyCount() const;
  int colliderCount() const;

  void FixedStep(float dt) override;

 private:
  friend class Rigidbody;
  friend class Collider;
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Collider& collider);
  void Unregister(Collider& collider);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace strikeline
