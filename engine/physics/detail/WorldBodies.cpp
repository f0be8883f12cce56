#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace strikeline {

using detail::BodySettings;
using detail::BodyState;
using detail::ColliderState;
using detail::FromBt;
using detail::Pose;
using detail::ToBt;

namespace {

// Inertia of a body without solid colliders, per kg: a solid ball of radius 0.5 m.
constexpr float kBareInertiaPerKg = 0.1f;

// Each step the velocity keeps (1 - drag * dt) of itself, none below 0.
// Bullet scales it by (1 - damping)^dt instead; this is the damping that
// gives the same per-step factor.
float BulletDamping(float drag, float dt) {
  if (!(drag > 0) || !(dt > 0)) return 0;
  const float keep = 1 - drag * dt;
  if (keep <= 0) return 1;
  return 1 - std::pow(keep, 1 / dt);
}

Pose ObjectPose(const Transform& t) { return {t.position(), t.rotation()}; }

btVector3 AxisFactors(int constraints, int xFlag, int yFlag, int zFlag) {
  return {constraints & xFlag ? 0.0f : 1.0f, constraints & yFlag ? 0.0f : 1.0f, constraints & zFlag ? 0.0f : 1.0f};
}

}  // namespace

void PhysicsWorld::Impl::EnsureBodyState(Rigidbody& rb) {
  if (rb.state_) return;
  auto bs = std::make_unique<BodyState>();
  bs->compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, bs->compound.get(), btVector3(1, 1, 1));
  bs->body = std::make_unique<btRigidBody>(info);
  bs->info = {&rb, nullptr, false};
  bs->body->setUserPointer(&bs->info);
  bs->body->setLinearVelocity(ToBt(rb.pendingVelocity_));
  bs->body->setAngularVelocity(ToBt(rb.pendingAngularVelocity_));
  rb.pendingVelocity_ = rb.pendingAngularVelocity_ = Vector3(0);
  rb.state_ = bs.release();
}

BodySettings PhysicsWorld::Impl::WantedSettings(const Rigidbody& rb, float dt) const {
  BodySettings s;
  s.mass = std::isfinite(rb.mass) && rb.mass > 1e-7f ? rb.mass : 1e-7f;
  BodyState& bs = *rb.state_;
  if (!(bs.dampingFor[0] == rb.drag && bs.dampingFor[1] == rb.angularDrag && bs.dampingFor[2] == dt)) {
    bs.linearDamping = BulletDamping(rb.drag, dt);
    bs.angularDamping = BulletDamping(rb.angularDrag, dt);
    bs.dampingFor[0] = rb.drag;
    bs.dampingFor[1] = rb.angularDrag;
    bs.dampingFor[2] = dt;
  }
  s.linearDamping = bs.linearDamping;
  s.angularDamping = bs.angularDamping;
  s.useGravity = rb.useGravity;
  s.isKinematic = rb.isKinematic;
  s.constraints = rb.constraints;
  s.continuous = rb.continuous;
  s.gravity = owner.settings.gravity;
  s.sleepLinear = owner.settings.sleepLinearSpeed;
  s.sleepAngular = owner.settings.sleepAngularSpeed;
  return s;
}

// Shape, mass properties and settings, then back into the world at the
// object's pose. The velocity and sleep state carry over.
void PhysicsWorld::Impl::RebuildBody(Rigidbody& rb, const BodySettings& s) {
  BodyState& bs = *rb.state_;
  btRigidBody& body = *bs.body;
  if (bs.inWorld) {
    world().removeRigidBody(&body);
    bs.inWorld = false;
  }
  const bool first = !bs.built;
  const bool wasKinematic = bs.built && bs.applied.isKinematic;

  BuildBodyShape(bs, s.mass);
  ApplyBodySettings(bs, s, first, wasKinematic);
  bs.seen = ObjectPose(rb.transform());
  body.setCenterOfMassTransform(ToBt(bs.seen) * bs.principal);
  world().addRigidBody(&body, detail::kMovingGroup, detail::kMovingMask);
  bs.inWorld = true;
  bs.built = true;
  bs.needsRebuild = false;
  bs.applied = s;
}

// The body's shape and mass properties from its solid colliders.
void PhysicsWorld::Impl::BuildBodyShape(BodyState& bs, float mass) {
  btRigidBody& body = *bs.body;
  // One solid collider is the body's shape itself, its centre the centre
  // of mass; several make a compound posed about their common centre of
  // mass and principal axes (Bullet's compound contacts let round bodies
  // creep into a roll, so the single-shape case avoids them).
  auto compound = std::make_unique<btCompoundShape>(bs.children.size() > 4);
  btCollisionShape* shape = compound.get();
  if (bs.children.empty()) {
    bs.principal.setIdentity();
    bs.inertia = btVector3(1, 1, 1) * (kBareInertiaPerKg * mass);
  } else if (bs.children.size() == 1) {
    const ColliderState& only = *bs.children.front()->state_;
    shape = only.btShape.get();
    bs.principal = ToBt(only.pose);
    shape->calculateLocalInertia(mass, bs.inertia);
  } else {
    float totalVolume = 0;
    for (Collider* c : bs.children) totalVolume += c->state_->shape.volume();
    std::vector<btScalar> masses;
    for (Collider* c : bs.children) {
      compound->addChildShape(ToBt(c->state_->pose), c->state_->btShape.get());
      masses.push_back(totalVolume > 0 ? mass * c->state_->shape.volume() / totalVolume
                                       : mass / static_cast<float>(bs.children.size()));
    }
    compound->calculatePrincipalAxisTransform(masses.data(), bs.principal, bs.inertia);
    const btTransform toBody = bs.principal.inverse();
    const int count = compound->getNumChildShapes();
    for (int i = 0; i < count; ++i)
      compound->updateChildTransform(i, toBody * compound->getChildTransform(i), i == count - 1);
  }
  for (int i = 0; i < 3; ++i) bs.inertia[i] = std::max(bs.inertia[i], mass * 1e-6f);
  bs.ccdRadius = 0;
  if (!bs.children.empty()) {
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    bs.ccdRadius = 0.8f * std::min({half.x(), half.y(), half.z()});
  }
  bs.principalInverse = bs.principal.inverse();
  body.setCollisionShape(shape);
  bs.compound = std::move(compound);
}

// Kinematic or dynamic, frozen axes, gravity, damping, sleep, swept test and material.
void PhysicsWorld::Impl::ApplyBodySettings(BodyState& bs, const BodySettings& s, bool first, bool wasKinematic) {
  btRigidBody& body = *bs.body;
  constexpr int kBodyFlags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT;
  const int others = body.getCollisionFlags() & ~kBodyFlags;
  if (s.isKinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(others | btCollisionObject::CF_KINEMATIC_OBJECT |
                           btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(others | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body.setMassProps(s.mass, bs.inertia);
    if (first || wasKinematic) body.forceActivationState(ACTIVE_TAG);
  }
  const btVector3 linearFactor =
      AxisFactors(s.constraints, RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionY,
                  RigidbodyConstraints::FreezePositionZ);
  const btVector3 angularFactor =
      AxisFactors(s.constraints, RigidbodyConstraints::FreezeRotationX, RigidbodyConstraints::FreezeRotationY,
                  RigidbodyConstraints::FreezeRotationZ);
  body.setLinearFactor(linearFactor);
  body.setAngularFactor(angularFactor);
  body.setLinearVelocity(body.getLinearVelocity() * linearFactor);
  body.setAngularVelocity(body.getAngularVelocity() * angularFactor);
  if (s.useGravity && !s.isKinematic) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(s.gravity));
  } else {
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
  body.setDamping(s.linearDamping, s.angularDamping);
  body.setSleepingThresholds(s.sleepLinear, s.sleepAngular);
  body.setCcdMotionThreshold(0);  // the world's own swept test takes these bodies
  body.setCcdSweptSphereRadius(s.continuous ? bs.ccdRadius : 0);
  if (!bs.children.empty()) {
    body.setFriction(bs.children.front()->friction);
    body.setRestitution(bs.children.front()->bounciness);
  }
}

void PhysicsWorld::Impl::PutToSleep(btRigidBody& body) {
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setActivationState(ISLAND_SLEEPING);
}

// Pushes gathered since the last step, as velocity changes.
void PhysicsWorld::Impl::ApplyPush(Rigidbody& rb, BodyState& bs, float dt) {
  if (!rb.push_.any) return;
  const Rigidbody::PendingPush p = rb.push_;
  rb.push_ = {};
  if (bs.kinematic()) return;
  btRigidBody& body = *bs.body;
  const float m = bs.applied.mass;
  const Vector3 dv = p.force * (dt / m) + p.acceleration * dt + p.impulse / m + p.velocityChange;
  const btVector3 dw = body.getInvInertiaTensorWorld() * ToBt(p.torque * dt + p.angularImpulse) +
                       ToBt(p.angularAcceleration * dt + p.angularVelocityChange);
  body.setLinearVelocity(body.getLinearVelocity() + ToBt(dv) * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() + dw * body.getAngularFactor());
  if (dv != Vector3(0) || !dw.fuzzyZero()) body.activate(true);
}

// Teleports and moves of one body; `stepping` also consumes the moves and pushes.
void PhysicsWorld::Impl::SyncBody(Rigidbody& rb, bool stepping, float dt) {
  BodyState& bs = *rb.state_;
  const BodySettings wanted = WantedSettings(rb, dt);
  if (bs.needsRebuild || !bs.built || !(wanted == bs.applied)) RebuildBody(rb, wanted);
  btRigidBody& body = *bs.body;

  const Pose now = ObjectPose(rb.transform());
  if (!(now == bs.seen)) {  // game code moved the transform: teleport, keeping the velocity
    bs.seen = now;
    body.setCenterOfMassTransform(ToBt(now) * bs.principal);
    body.activate(true);
  }
  if (rb.sleepRequested_) {
    rb.sleepRequested_ = false;
    if (!bs.kinematic()) PutToSleep(body);
  }
  if (!stepping) return;

  ApplyMove(rb, bs, now);
  ApplyPush(rb, bs, dt);
  bs.stepStartVelocity = FromBt(body.getLinearVelocity());
}

// MovePosition and MoveRotation asked for since the last step.
void PhysicsWorld::Impl::ApplyMove(Rigidbody& rb, BodyState& bs, const Pose& now) {
  btRigidBody& body = *bs.body;
  if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
    Pose target = now;
    if (rb.hasMovePosition_) target.position = rb.movePosition_;
    if (rb.hasMoveRotation_) target.rotation = glm::normalize(rb.moveRotation_);
    rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
    if (bs.kinematic()) {
      // The interpolation pose stays where it was; Bullet turns the
      // difference into the velocity that pushes dynamic bodies.
      body.setWorldTransform(ToBt(target) * bs.principal);
      bs.moved = true;
    } else {
      rb.transform().SetPosition(target.position);
      rb.transform().SetRotation(target.rotation);
      bs.seen = ObjectPose(rb.transform());
      body.setCenterOfMassTransform(ToBt(bs.seen) * bs.principal);
      body.activate(true);
    }
  }
}

void PhysicsWorld::Impl::DropBody(Rigidbody& rb) {
  BodyState* bs = rb.state_;
  if (!bs) return;
  if (bs->inWorld) {
    world().removeRigidBody(bs->body.get());
    bs->inWorld = false;
  }
  // Its colliders become static or join another body at the next sync.
  for (Collider* c : colliders)
    if (c->state_ && c->state_->body == &rb) Detach(*c);
  delete bs;
  rb.state_ = nullptr;
  rb.push_ = {};
  rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
}

void PhysicsWorld::Impl::WriteBack() {
  for (Rigidbody* rb : bodies) {
    BodyState& bs = *rb->state_;
    if (!bs.inWorld) continue;
    btRigidBody& body = *bs.body;
    if (bs.kinematic()) {
      if (!bs.moved) continue;
      bs.moved = false;
    } else if (!body.isActive()) {
      continue;
    }
    const Pose p = FromBt(body.getWorldTransform() * bs.principalInverse);
    Transform& t = rb->transform();
    t.SetPosition(p.position);
    t.SetRotation(p.rotation);
    bs.seen = ObjectPose(t);
  }
}

}  // namespace strikeline
