/*
 * Lets game code steer a body whether or not its simulation state exists yet. Without a state,
 * velocities are kept in pending fields and read back from there; with one, they go straight to
 * the Bullet body. Pushes and move targets are stored here for the physics step to pick up, while
 * position and rotation pass through the object's transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsState.h"

namespace strikeline {

using detail::FromBt;
using detail::ToBt;

namespace {
bool IsZero(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }
}  // namespace

void Rigidbody::OnEnable() {
  world_ = &PhysicsWorld::Current();
  world_->Register(*this);
}

void Rigidbody::OnDisable() {
  // Uses the world remembered by OnEnable, so the body leaves the one it joined even if the
  // current runtime has changed.
  if (world_) world_->Unregister(*this);
}

Vector3 Rigidbody::velocity() const {
  if (!state_) return pendingVelocity_;
  // A sleeping body reads as still, whatever velocity Bullet has stored for it.
  if (isSleeping()) return Vector3(0);
  return FromBt(state_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vector3 v) {
  if (!state_) {
    pendingVelocity_ = v;
    return;
  }
  btRigidBody& body = *state_->body;
  // The factor cancels frozen axes: with (1, 0, 1), a velocity of (3, 4, 5) becomes (3, 0, 5).
  body.setLinearVelocity(ToBt(v) * body.getLinearFactor());
  // Setting zero stops the body without waking it.
  if (!IsZero(v)) body.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  if (!state_) return pendingAngularVelocity_;
  if (isSleeping()) return Vector3(0);
  return FromBt(state_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (!state_) {
    pendingAngularVelocity_ = w;
    return;
  }
  btRigidBody& body = *state_->body;
  body.setAngularVelocity(ToBt(w) * body.getAngularFactor());
  if (!IsZero(w)) body.activate(true);
}

float Rigidbody::speed() const { return glm::length(velocity()); }

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::SetPosition(Vector3 p) { transform().SetPosition(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::SetRotation(Quaternion q) { transform().SetRotation(q); }

Vector3 Rigidbody::worldCenterOfMass() const {
  if (!state_ || !state_->built) return transform().position();
  const detail::Pose object{transform().position(), transform().rotation()};
  // The origin of `principal` is the centre of mass in the object's frame. For an unrotated object
  // at (1, 0, 0) and an origin of (0, 0.5, 0), the result is (1, 0.5, 0).
  return FromBt((ToBt(object) * state_->principal).getOrigin());
}

void Rigidbody::MovePosition(Vector3 p) {
  // A second call before the step replaces the first target; pushes add up instead.
  movePosition_ = p;
  hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(Quaternion q) {
  moveRotation_ = q;
  hasMoveRotation_ = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  // Checked at the time of the call: a push on a kinematic body is dropped, not saved for when it
  // turns dynamic.
  if (isKinematic || IsZero(force)) return;
  switch (mode) {
    case ForceMode::Force:
      push_.force += force;
      break;
    case ForceMode::Acceleration:
      push_.acceleration += force;
      break;
    case ForceMode::Impulse:
      push_.impulse += force;
      break;
    case ForceMode::VelocityChange:
      push_.velocityChange += force;
      break;
  }
  push_.any = true;
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (isKinematic || IsZero(torque)) return;
  switch (mode) {
    case ForceMode::Force:
      push_.torque += torque;
      break;
    case ForceMode::Acceleration:
      push_.angularAcceleration += torque;
      break;
    case ForceMode::Impulse:
      push_.angularImpulse += torque;
      break;
    case ForceMode::VelocityChange:
      push_.angularVelocityChange += torque;
      break;
  }
  push_.any = true;
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  AddForce(force, mode);
  // The lever arm uses the pose at the time of the call. A force of (0, 0, 10) applied 0.5 above
  // the centre adds a torque of (5, 0, 0).
  AddTorque(glm::cross(position - worldCenterOfMass(), force), mode);
}

void Rigidbody::Sleep() {
  // Pushes gathered so far are discarded.
  push_ = {};
  sleepRequested_ = true;
  if (state_ && state_->built && !state_->kinematic()) {
    btRigidBody& body = *state_->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  sleepRequested_ = false;
  if (state_) state_->body->activate(true);
}

bool Rigidbody::isSleeping() const {
  // Until the body is built, the last Sleep or WakeUp request is the only answer there is.
  if (!state_ || !state_->built) return sleepRequested_;
  return state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  t.Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints)
      .Field("continuous", &Rigidbody::continuous);
}

}  // namespace strikeline
