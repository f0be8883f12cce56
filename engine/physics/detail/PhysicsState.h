// The Bullet side of registered bodies and colliders. Owned by the physics
// world; components keep a pointer while they are registered.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/detail/BulletMath.h"

namespace strikeline {
class Collider;
class Rigidbody;
}  // namespace strikeline

namespace strikeline::detail {

// What a Bullet collision object stands for (its user pointer). A body's own
// object has no collider here: every collider shape carries its collider as
// the shape's user pointer (a body's shape is its one collider's shape, or a
// compound of them).
struct PhysObject {
  Rigidbody* body = nullptr;     // the body it is (or belongs to); null when static
  Collider* collider = nullptr;  // the collider of a stand-alone object
  bool trigger = false;
};

struct ColliderState {
  Rigidbody* body = nullptr;  // attached body when built
  // The body was last looked up at these versions of the hierarchy and of the
  // world's body list; it holds while both stay the same.
  uint64_t bodyLookupHierarchy = 0;
  uint64_t bodyLookupBodies = 0;
  ColliderShape shape;  // world units
  bool trigger = false;
  // Stand-alone objects (static colliders and triggers) sit at a world pose;
  // solid colliders of a body are posed in the frame of the body's object.
  Pose pose;
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btCollisionObject> object;  // stand-alone only
  PhysObject info;
};

// The settings a body was last built with.
struct BodySettings {
  float mass = 1;
  float linearDamping = 0;
  float angularDamping = 0;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = 0;
  bool continuous = false;
  Vector3 gravity{0, 0, 0};
  float sleepLinear = 0;
  float sleepAngular = 0;
  friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

struct BodyState {
  std::unique_ptr<btCompoundShape> compound;  // the shape when there are no or several solid colliders
  std::unique_ptr<btRigidBody> body;
  PhysObject info;
  // The Bullet body frame (centre of mass, principal axes) in the frame of the object.
  btTransform principal = btTransform::getIdentity();
  btTransform principalInverse = btTransform::getIdentity();
  btVector3 inertia{1, 1, 1};  // principal moments, kg m^2
  float ccdRadius = 0;
  std::vector<Collider*> children;  // solid colliders, by compound child index
  bool needsRebuild = true;
  bool inWorld = false;
  bool built = false;
  BodySettings applied;
  Pose seen;           // the object's pose as last written to or read from its transform
  bool moved = false;  // a kinematic move ran this step; write the pose back
  Vector3 stepStartVelocity{0, 0, 0};
  // Bullet's damping for the drags and step last asked for (a pow each).
  float dampingFor[3] = {-1, -1, -1};  // drag, angular drag, dt
  float linearDamping = 0, angularDamping = 0;

  bool kinematic() const { return body->isKinematicObject(); }
};

}  // namespace strikeline::detail
