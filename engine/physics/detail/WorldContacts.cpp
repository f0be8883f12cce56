/*
 * Decides which collision objects may meet, and after a step hands Bullet's contact points to the
 * contact tracker. ShouldMeet answers from two Describe summaries and is asked again in
 * CollectContacts, so a manifold whose objects no longer qualify is passed over. Each remaining
 * point is traced to its two colliders, which name the pair; the pair then gathers velocity,
 * impulse and contact points as seen from its side a.
 */
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace strikeline {

using detail::FromBt;
using detail::LayerIndex;

namespace detail {
Collider* ColliderAt(const btCollisionObject& o, int index) {
  const auto* info = static_cast<const detail::PhysObject*>(o.getUserPointer());
  if (!info) return nullptr;
  if (info->collider) return info->collider;
  const btCollisionShape* shape = o.getCollisionShape();
  if (!shape->isCompound()) return static_cast<Collider*>(shape->getUserPointer());
  const auto* compound = static_cast<const btCompoundShape*>(shape);
  const int count = compound->getNumChildShapes();
  if (count == 0) return nullptr;
  // An index that names no child, such as -1, falls back to the first child, so a non-empty
  // compound still yields a collider.
  if (index < 0 || index >= count) index = 0;
  return static_cast<Collider*>(compound->getChildShape(index)->getUserPointer());
}

}  // namespace detail

using detail::ColliderAt;

PhysicsWorld::Impl::SideInfo PhysicsWorld::Impl::Describe(const btCollisionObject& o) {
  SideInfo s;
  const auto* info = static_cast<const detail::PhysObject*>(o.getUserPointer());
  if (!info) return s;
  s.valid = true;
  s.body = info->body;
  if (info->collider) {
    s.trigger = info->trigger;
    s.solid = !info->trigger;
    s.layer = info->collider->gameObject().layer;
  } else {
    const btCollisionShape* shape = o.getCollisionShape();
    // A body with no solid colliders holds an empty compound and counts as not solid, which makes
    // ShouldMeet turn it down.
    s.solid = !shape->isCompound() || static_cast<const btCompoundShape*>(shape)->getNumChildShapes() > 0;
    s.layer = info->body->gameObject().layer;
  }
  s.dynamic = s.body && s.body->state_ && !s.body->state_->kinematic();
  return s;
}

bool PhysicsWorld::Impl::ShouldMeet(const btCollisionObject& a, const btCollisionObject& b) const {
  const SideInfo sa = Describe(a);
  const SideInfo sb = Describe(b);
  if (!sa.valid || !sb.valid) return false;
  if (!sa.body && !sb.body) return false;                                    // static against static
  if (sa.body && sa.body == sb.body) return false;                           // parts of one body
  if (!(sa.solid || sa.trigger) || !(sb.solid || sb.trigger)) return false;  // a body with no solid colliders
  // Only the row of a's layer is read: for layers 3 and 5 this tests bit 5 of layerMasks[3].
  // Swapping a and b gives the same answer only while the masks are symmetric.
  if (!(layerMasks[LayerIndex(sa.layer)] & (1u << LayerIndex(sb.layer)))) return false;
  if (sa.trigger || sb.trigger) return true;
  // Two solids need a dynamic side, so a kinematic body passes through static and other kinematic
  // ones; a trigger has already been let through above without that.
  return sa.dynamic || sb.dynamic;
}

// A body's velocity as the step began; a kinematic body's is the one
// Bullet gave it for this step's move, a static side's is zero.
Vector3 PhysicsWorld::Impl::StartVelocity(const Rigidbody* rb) {
  if (!rb || !rb->state_) return Vector3(0);
  if (rb->state_->kinematic()) return FromBt(rb->state_->body->getLinearVelocity());
  // The body's current velocity already includes the solver's response to the hit, so the value
  // SyncBody saved before the step is used.
  return rb->state_->stepStartVelocity;
}

void PhysicsWorld::Impl::CollectContacts() {
  btDispatcher& dispatcher = bullet.dispatcher();
  const float offset = owner.settings.contactOffset;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    if (n == 0) continue;
    const btCollisionObject& o0 = *m->getBody0();
    const btCollisionObject& o1 = *m->getBody1();
    if (!ShouldMeet(o0, o1)) continue;
    for (int j = 0; j < n; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      // Bullet also keeps points whose surfaces are still apart. Distance is negative when they
      // overlap, so with an offset of 0.01 a point at -0.002 counts and one at 0.03 does not.
      if (pt.getDistance() > offset) continue;
      Collider* c0 = ColliderAt(o0, pt.m_index0);
      Collider* c1 = ColliderAt(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1 || !c0->state_ || !c1->state_) continue;
      const bool trigger = c0->state_->trigger || c1->state_->trigger;
      bool first = false;
      auto& touch = contacts.Touching(*c0, c0->state_->body, *c1, c1->state_->body, trigger, first);
      // Taken from the touch's own sides, because c0 and c1 follow Bullet's order while a and b
      // follow instance ids.
      if (first) touch.relativeVelocity = StartVelocity(touch.b.body.get()) - StartVelocity(touch.a.body.get());
      if (trigger || !touch.began) continue;  // only an enter reports the contact points
      ContactPoint cp;
      cp.point = FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f);
      const Vector3 towardsBody0 = FromBt(pt.m_normalWorldOnB);
      // Bullet's normal points from body 1 towards body 0. It is flipped when c0 is side b, so the
      // stored normal always points towards side a.
      cp.normal = detail::ContactTracker::IsSideA(touch, *c0) ? towardsBody0 : -towardsBody0;
      cp.separation = pt.getDistance();
      cp.thisCollider = touch.a.collider;
      cp.otherCollider = touch.b.collider;
      // Sums over the pair's points, across manifolds too: two points with impulse 3 along the
      // same upward normal give a an upward 6.
      touch.impulse += cp.normal * pt.getAppliedImpulse();
      touch.contacts.push_back(std::move(cp));
    }
  }
}

}  // namespace strikeline
