// A body moved by the physics: gravity, forces, contacts. Its solid is made
// of the colliders on its object and its descendants (down to the next
// Rigidbody); the mass is shared among them by volume, so the centre of mass
// and the inertia follow the shapes.
//
// The fields are settings read before each physics step: turning
// `isKinematic` off makes the body dynamic from the next step. A kinematic
// body ignores forces and gravity and follows its transform (or MovePosition
// and MoveRotation, which give it a velocity that pushes what it meets).
// Moving the transform of a dynamic body teleports it; its velocity stays.
//
// Pushes (AddForce and friends) are gathered and applied at the next physics
// step, so velocity reads unchanged until then.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace strikeline {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

class Rigidbody : public Behaviour {
  STRIKELINE_TYPE(Rigidbody)
 public:
  float mass = 1;  // kg
  // Linear and angular damping (1/s): each step the velocity loses
  // drag * dt of itself (all of it when drag * dt >= 1).
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  int constraints = RigidbodyConstraints::None;
  // Swept tests against tunnelling for fast bodies: a moving body is stopped
  // at the first solid that a ball of about its smallest half-size would meet
  // during the step, and the contact is resolved at the next step.
  bool continuous = false;

  // Of the centre of mass, m/s. Setting it wakes the body; a frozen axis stays 0.
  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;  // rad/s, world axes
  void SetAngularVelocity(Vector3 w);
  float speed() const;  // |velocity|

  // The pose of the body's object (not of its centre of mass). Setting it
  // teleports the body (and its transform) at once.
  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 worldCenterOfMass() const;

  // Moves the object to this pose during the next step. A kinematic body gets
  // the velocity of that motion; a dynamic one is teleported.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  // Ignored by a kinematic body. Any non-zero push wakes the body.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A push at a world point: the force, plus the torque of it about the centre of mass.
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

  // A sleeping body stays still (no gravity) until a contact, a push, a new
  // velocity or a teleport wakes it. Bodies fall asleep by themselves when
  // they stay slow (PhysicsSettings).
  void Sleep();
  void WakeUp();
  bool isSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Rigidbody>& t);

 private:
  friend class PhysicsWorld;
  friend class Collider;

  // Pushes gathered since the last step, as velocity changes per unit of what
  // the step multiplies them by.
  struct PendingPush {
    Vector3 force{0, 0, 0};           // N, times dt / m
    Vector3 acceleration{0, 0, 0};    // m/s^2, times dt
    Vector3 impulse{0, 0, 0};         // N s, over m
    Vector3 velocityChange{0, 0, 0};  // m/s
    Vector3 torque{0, 0, 0};          // N m, times dt through the inverse inertia
    Vector3 angularAcceleration{0, 0, 0};
    Vector3 angularImpulse{0, 0, 0};
    Vector3 angularVelocityChange{0, 0, 0};
    bool any = false;
  };

  PhysicsWorld* world_ = nullptr;
  detail::BodyState* state_ = nullptr;  // owned by the world while registered
  bool registered_ = false;
  PendingPush push_;
  Vector3 pendingVelocity_{0, 0, 0};  // set before the body exists
  Vector3 pendingAngularVelocity_{0, 0, 0};
  bool sleepRequested_ = false;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vector3 movePosition_{0, 0, 0};
  Quaternion moveRotation_{1, 0, 0, 0};
};

}  // namespace strikeline
