// The physics world's inside, shared by its parts:
//   PhysicsWorld.cpp       the step and the public operations
//   detail/WorldBodies.cpp rigid bodies: building, settings, teleports, moves, pushes, write-back
//   detail/WorldShapes.cpp colliders: attaching to a body or standing alone, shape and pose changes
//   detail/WorldContacts.cpp which pairs meet, and the contacts collected after a step
//   detail/WorldQueries.cpp ray casts
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/PhysicsState.h"

namespace strikeline {

class Collider;
class Rigidbody;
class Transform;

namespace detail {
inline int LayerIndex(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }
// The collider behind a collision object; for a body's compound, the child at `index`.
Collider* ColliderAt(const btCollisionObject& o, int index);
}  // namespace detail

struct PhysicsWorld::Impl : detail::PairFilter {
  PhysicsWorld& owner;
  detail::BulletWorld bullet;
  std::vector<Rigidbody*> bodies;    // registration order
  std::vector<Collider*> colliders;  // registration order
  uint64_t bodiesVersion = 1;        // grows as bodies register and leave
  std::array<uint32_t, 32> layerMasks;
  detail::ContactTracker contacts;
  // Solid static colliders sleep, as Bullet's static bodies do, so sleeping
  // bodies are not tested against them; one that appeared or moved stays
  // awake for the next step (its contacts with sleeping bodies begin or end).
  std::vector<Collider*> wokenStatics;
  float stepDt = 0.02f;
  Vector3 worldGravity{0, 0, 0};

  explicit Impl(PhysicsWorld& world);
  ~Impl() override;

  btDiscreteDynamicsWorld& world() { return bullet.world(); }
  void SetWorldGravity();

  // One fixed step: sync, Bullet's step, write-back, contacts.
  void Step(float dt);
  // Picks up what game code changed; `stepping` also consumes moves and pushes.
  void SyncAll(bool stepping, float dt);

  // ---- which pairs meet (WorldContacts.cpp) ----
  struct SideInfo {
    bool valid = false;
    Rigidbody* body = nullptr;
    bool trigger = false;
    bool solid = false;
    bool dynamic = false;
    int layer = 0;
  };

  static SideInfo Describe(const btCollisionObject& o);
  bool ShouldMeet(const btCollisionObject& a, const btCollisionObject& b) const override;

  // ---- colliders (WorldShapes.cpp) ----
  static detail::Pose RelativePose(const Collider& c, const Transform& bodyTransform, Vector3& scale);
  void MarkRebuild(Rigidbody& rb);
  void Attach(Collider& c, Rigidbody* body, const ColliderShape& shape, bool trigger, const detail::Pose& pose);
  void Detach(Collider& c);
  void SyncColliders();
  void WakeStatic(Collider& c);
  void SleepStatics();

  // ---- bodies (WorldBodies.cpp) ----
  void EnsureBodyState(Rigidbody& rb);
  detail::BodySettings WantedSettings(const Rigidbody& rb, float dt) const;
  void RebuildBody(Rigidbody& rb, const detail::BodySettings& s);
  static void BuildBodyShape(detail::BodyState& bs, float mass);
  static void ApplyBodySettings(detail::BodyState& bs, const detail::BodySettings& s, bool first, bool wasKinematic);
  static void PutToSleep(btRigidBody& body);
  static void ApplyPush(Rigidbody& rb, detail::BodyState& bs, float dt);
  static void ApplyMove(Rigidbody& rb, detail::BodyState& bs, const detail::Pose& now);
  void SyncBody(Rigidbody& rb, bool stepping, float dt);
  void DropBody(Rigidbody& rb);
  void WriteBack();

  // ---- after the step (WorldContacts.cpp) ----
  static Vector3 StartVelocity(const Rigidbody* rb);
  void CollectContacts();

  // ---- ray casts (WorldQueries.cpp) ----
  struct RayCallback;
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, uint32_t layerMask,
               bool hitTriggers);
};

}  // namespace strikeline
