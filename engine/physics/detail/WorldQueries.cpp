/*
 * Answers ray queries against the physics world. Raycast first brings the Bullet world up to date
 * with the scene, then runs a ray test whose callback filters the candidates and keeps the nearest
 * accepted hit. The hit comes back as a fraction of the ray, which Raycast turns into metres, a
 * point and a normal.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace strikeline {

using detail::ColliderAt;
using detail::FromBt;
using detail::LayerIndex;
using detail::ToBt;

namespace {

// Rays longer than this (metres) are cut to it; the level is far smaller.
constexpr float kLongestRay = 1e5f;

}  // namespace

struct PhysicsWorld::Impl::RayCallback : btCollisionWorld::RayResultCallback {
  uint32_t layerMask;
  bool hitTriggers;
  Collider* collider = nullptr;
  btVector3 normal{0, 0, 0};

  RayCallback(uint32_t mask, bool triggers) : layerMask(mask), hitTriggers(triggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The layer is not tested here, because one body may hold several colliders on different
    // layers. addSingleResult tests it once the collider is known.
    return o->getUserPointer() && (hitTriggers || o->hasContactResponse());
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = ColliderAt(*r.m_collisionObject, index);
    // Returning the old fraction leaves the ray as long as it was, so a rejected hit does not hide
    // what lies behind it.
    if (!c || !c->state_ || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    if (!(layerMask & (1u << LayerIndex(c->gameObject().layer)))) return m_closestHitFraction;
    if (!hitTriggers && c->state_->trigger) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

bool PhysicsWorld::Impl::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                                 uint32_t layerMask, bool hitTriggers) {
  const float length = glm::length(direction);
  // Written as negations so that NaN is turned away too.
  if (!(length > 1e-6f) || !(maxDistance > 0)) return false;
  const Vector3 dir = direction / length;
  const float reach = std::min(maxDistance, kLongestRay);
  SyncAll(false, stepDt);
  world().updateAabbs();
  RayCallback cb(layerMask, hitTriggers);
  world().rayTest(ToBt(origin), ToBt(origin + dir * reach), cb);
  if (!cb.collider) return false;
  // The fraction is of the cut ray: with a reach of 50, a fraction of 0.2 is 10 metres.
  hit.distance = cb.m_closestHitFraction * reach;
  hit.point = origin + dir * hit.distance;
  hit.normal = Vec3::Normalized(FromBt(cb.normal));
  hit.collider = cb.collider;
  hit.rigidbody = cb.collider->state_->body;
  return true;
}

}  // namespace strikeline
