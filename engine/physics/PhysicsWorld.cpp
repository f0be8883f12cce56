/*
 * Runs the simulation around a Bullet world: a fixed step first syncs bodies and colliders into
 * it, then simulates, writes poses back and gathers contacts. Bodies and colliders are held as
 * plain pointers that they add and remove themselves through Register and Unregister, with their
 * own registered_ flag making a repeated call do nothing. Layer rules live in one mask per layer.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace strikeline {

using detail::ColliderState;
using detail::LayerIndex;
using detail::ToBt;

// Bullet gets this Impl as its pair filter but only stores the reference, so filling the masks in
// the body is early enough. The owner's settings can be read here because PhysicsWorld declares
// them before impl_.
PhysicsWorld::Impl::Impl(PhysicsWorld& world) : owner(world), bullet(*this) {
  layerMasks.fill(kAllLayers);
  SetWorldGravity();
}

PhysicsWorld::Impl::~Impl() {
  // Bodies leave first: their shapes are (or hold) the colliders' shapes.
  for (Rigidbody* rb : bodies)
    if (rb->state_ && rb->state_->inWorld) world().removeRigidBody(rb->state_->body.get());
  for (Collider* c : colliders) {
    if (ColliderState* s = c->state_) {
      if (s->object) world().removeCollisionObject(s->object.get());
      delete s;
      c->state_ = nullptr;
    }
    // With the flag cleared, a later Unregister returns before it reaches impl_.
    c->registered_ = false;
  }
  for (Rigidbody* rb : bodies) {
    delete rb->state_;
    rb->state_ = nullptr;
    rb->registered_ = false;
  }
}

void PhysicsWorld::Impl::SetWorldGravity() {
  worldGravity = owner.settings.gravity;
  world().setGravity(ToBt(worldGravity));
}

void PhysicsWorld::Impl::SyncAll(bool stepping, float dt) {
  for (Rigidbody* rb : bodies) EnsureBodyState(*rb);
  SyncColliders();
  for (Rigidbody* rb : bodies) SyncBody(*rb, stepping, dt);
}

void PhysicsWorld::Impl::Step(float dt) {
  stepDt = dt;
  SyncAll(true, dt);
  // Compared with a cached copy because Bullet's setGravity walks over the world's bodies; it runs
  // only after a change.
  if (owner.settings.gravity != worldGravity) SetWorldGravity();
  btContactSolverInfo& solver = world().getSolverInfo();
  solver.m_numIterations = std::max(1, owner.settings.solverIterations);
  solver.m_restitutionVelocityThreshold = owner.settings.bounceThreshold;
  detail::BulletWorld::SetRollingResistance(std::max(0.0f, owner.settings.rollingResistance));
  // Zero substeps makes Bullet advance by exactly dt in one go, instead of saving up time for its
  // own fixed step and interpolating poses.
  world().stepSimulation(dt, 0);
  SleepStatics();
  WriteBack();
  CollectContacts();
  contacts.EndStep();
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(*this)) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() { return Runtime::Current().Module<PhysicsWorld>(); }

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, uint32_t layerMask,
                           bool hitTriggers) {
  return impl_->Raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  // Both numbers index the masks and serve as shift counts, so anything outside 0..31 is refused.
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Warning("IgnoreLayerCollision: layers are 0..31, got " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  // Both masks change together, which lets GetIgnoreLayerCollision look at one side only. Ignoring
  // 3 and 5 clears bit 5 of masks[3] and bit 3 of masks[5].
  auto& masks = impl_->layerMasks;
  if (ignore) {
    masks[a] &= ~(1u << b);
    masks[b] &= ~(1u << a);
  } else {
    masks[a] |= 1u << b;
    masks[b] |= 1u << a;
  }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return !(impl_->layerMasks[LayerIndex(a)] & (1u << LayerIndex(b)));
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

void PhysicsWorld::Register(Rigidbody& body) {
  if (body.registered_) return;
  body.registered_ = true;
  body.world_ = this;
  impl_->bodies.push_back(&body);
  // Bumped on removal too: a removal followed by an addition leaves the count equal but not the
  // version.
  ++impl_->bodiesVersion;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
  if (!body.registered_) return;
  body.registered_ = false;
  std::erase(impl_->bodies, &body);
  ++impl_->bodiesVersion;
  impl_->DropBody(body);
}

void PhysicsWorld::Register(Collider& collider) {
  if (collider.registered_) return;
  collider.registered_ = true;
  collider.world_ = this;
  impl_->colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
  if (!collider.registered_) return;
  collider.registered_ = false;
  impl_->contacts.Forget(collider);
  impl_->Detach(collider);
  std::erase(impl_->colliders, &collider);
}

}  // namespace strikeline
