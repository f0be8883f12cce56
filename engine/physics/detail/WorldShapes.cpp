/*
 * Keeps Bullet's objects in step with the scene's colliders. SyncColliders compares each
 * collider's body, trigger flag, shape and pose with its ColliderState, and attaches, detaches or
 * moves only what differs. Triggers and colliders without a body get a collision object of their
 * own; the others are children of their body, which leaves the world and is flagged for a rebuild
 * when they change. Statics that are new or have moved stay awake in wokenStatics until
 * SleepStatics runs.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ShapeFactory.h"
#include "engine/physics/detail/WorldImpl.h"

namespace strikeline {

using detail::BodyState;
using detail::ColliderState;
using detail::Pose;
using detail::ToBt;

// Pose of a collider in the frame of its body's object (no scale), from the
// local poses between them, so the body's own motion never shows up as a change.
Pose PhysicsWorld::Impl::RelativePose(const Collider& c, const Transform& bodyTransform, Vector3& scale) {
  Vector3 point = c.center;
  Quaternion rotation = Quat::identity;
  Vector3 chainScale{1, 1, 1};
  // Climbs from the collider up to the body's object, which is left out, taking the point into the
  // parent's frame at each step. A center of (1, 0, 0) on a child at (0, 2, 0) with scale 2
  // becomes (2, 2, 0); a body scale of 3 then makes it (6, 6, 0).
  for (const Transform* t = &c.transform(); t && t != &bodyTransform; t = t->parent()) {
    point = t->localPosition() + t->localRotation() * (t->localScale() * point);
    rotation = t->localRotation() * rotation;
    chainScale = t->localScale() * chainScale;
  }
  const Vector3 bodyScale = bodyTransform.lossyScale();
  scale = bodyScale * chainScale;
  return {bodyScale * point, glm::normalize(rotation)};
}

void PhysicsWorld::Impl::MarkRebuild(Rigidbody& rb) {
  BodyState& bs = *rb.state_;
  // Several children may change in one sync, so only the first call removes the body.
  if (bs.inWorld) {
    world().removeRigidBody(bs.body.get());
    bs.inWorld = false;
  }
  bs.needsRebuild = true;
}

void PhysicsWorld::Impl::Attach(Collider& c, Rigidbody* body, const ColliderShape& shape, bool trigger,
                                const Pose& pose) {
  auto s = std::make_unique<ColliderState>();
  s->body = body;
  s->shape = shape;
  s->trigger = trigger;
  s->pose = pose;
  s->btShape = detail::MakeShape(shape);
  s->btShape->setUserPointer(&c);
  // Bullet keeps the address of this info as its user pointer; it stays valid because the state
  // lives on the heap until Detach deletes it.
  s->info = {body, &c, trigger};
  if (!body || trigger) {
    s->object = std::make_unique<btCollisionObject>();
    s->object->setCollisionShape(s->btShape.get());
    s->object->setWorldTransform(ToBt(pose));
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s->object->setCollisionFlags(flags);
    s->object->setFriction(c.friction);
    s->object->setRestitution(c.bounciness);
    s->object->setUserPointer(&s->info);
    world().addCollisionObject(s->object.get(), body ? detail::kMovingGroup : detail::kStaticGroup,
                               body ? detail::kMovingMask : detail::kStaticMask);
  } else {
    body->state_->children.push_back(&c);
    MarkRebuild(*body);
  }
  // The collider now owns the state through a raw pointer, so an earlier state must have gone
  // through Detach first.
  c.state_ = s.release();
  if (!body && !trigger) WakeStatic(c);
}

void PhysicsWorld::Impl::WakeStatic(Collider& c) {
  // Lists a collider once, however often it moves before SleepStatics.
  if (std::find(wokenStatics.begin(), wokenStatics.end(), &c) != wokenStatics.end()) return;
  c.state_->object->setActivationState(ACTIVE_TAG);
  wokenStatics.push_back(&c);
}

void PhysicsWorld::Impl::SleepStatics() {
  for (Collider* c : wokenStatics) c->state_->object->setActivationState(ISLAND_SLEEPING);
  wokenStatics.clear();
}

void PhysicsWorld::Impl::Detach(Collider& c) {
  ColliderState* s = c.state_;
  if (!s) return;
  if (s->object) {
    // The world holds a plain pointer to the object, so it must let go before the state is
    // deleted. The collider must also leave wokenStatics, as SleepStatics reads its state.
    world().removeCollisionObject(s->object.get());
    std::erase(wokenStatics, &c);
  } else if (s->body && s->body->state_) {
    MarkRebuild(*s->body);  // out of the world before its child shape goes
    std::erase(s->body->state_->children, &c);
  }
  delete s;
  c.state_ = nullptr;
}

void PhysicsWorld::Impl::SyncColliders() {
  const uint64_t hierarchy = GameObject::hierarchyVersion();
  for (Collider* c : colliders) {
    const ColliderState* known = c->state_;
    // The body found last time is reused while neither the hierarchy nor the set of bodies has
    // changed version; otherwise it is looked up again.
    Rigidbody* body = known && known->bodyLookupHierarchy == hierarchy && known->bodyLookupBodies == bodiesVersion
                          ? known->body
                          : c->attachedRigidbody();
    const bool trigger = c->isTrigger;
    const bool standalone = !body || trigger;
    Vector3 scale;
    Pose pose;
    if (standalone) {
      const Transform& t = c->transform();
      scale = t.lossyScale();
      pose = {t.TransformPoint(c->center), t.rotation()};
    } else {
      pose = RelativePose(*c, body->transform(), scale);
    }
    // Scale reaches Bullet through the shape, so resizing an object attaches its collider anew,
    // while a plain move only updates the pose.
    const ColliderShape shape = c->Shape(scale);
    ColliderState* s = c->state_;
    if (s && (s->body != body || s->trigger != trigger || !(s->shape == shape))) {
      Detach(*c);
      s = nullptr;
    }
    const bool attaching = !s;
    if (attaching) {
      Attach(*c, body, shape, trigger, pose);
      s = c->state_;
    }
    s->bodyLookupHierarchy = hierarchy;
    s->bodyLookupBodies = bodiesVersion;
    // A collider attached just now already has this pose.
    if (!attaching && !(s->pose == pose)) {
      s->pose = pose;
      if (s->object) {
        s->object->setWorldTransform(ToBt(pose));
        if (!body && !trigger) WakeStatic(*c);
      } else
        MarkRebuild(*body);
    }
  }
}

}  // namespace strikeline
