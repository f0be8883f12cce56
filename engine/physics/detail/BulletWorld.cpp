#include "engine/physics/detail/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace strikeline::detail {

// A cylinder landing on its flat face gets a single contact point from the
// general convex test, and the first impulse tips it over; for pairs without
// a ball or capsule (whose contacts are single points anyway, and which the
// extra points would set spinning) it gathers several. Two cylinders keep the
// single point: they meet in passing blows, never resting face to face, and
// the extra points between them were a quarter of a turn's physics.
class CollisionConfiguration : public btDefaultCollisionConfiguration {
 public:
  CollisionConfiguration() : btDefaultCollisionConfiguration(Pools()), multipoint_(m_pdSolver) {
    multipoint_.m_numPerturbationIterations = 3;
    multipoint_.m_minimumPointsPerturbationThreshold = 3;
  }

  btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int type0, int type1) override {
    btCollisionAlgorithmCreateFunc* made =
        btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(type0, type1);
    const bool twoCylinders = type0 == CYLINDER_SHAPE_PROXYTYPE && type1 == CYLINDER_SHAPE_PROXYTYPE;
    if (made == m_convexConvexCreateFunc && !IsRound(type0) && !IsRound(type1) && !twoCylinders) return &multipoint_;
    return made;
  }

 private:
  // Room for 256 touching pairs before Bullet takes more from the heap. Its
  // default of 4,096 each (3.6 MB of manifolds, written through as the pools
  // are built) cost a new world 2 ms and 1,000 page faults; a level has a few
  // dozen pairs.
  static btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }
  static bool IsRound(int type) { return type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE; }
  btConvexConvexAlgorithm::CreateFunc multipoint_;
};

class FilteringDispatcher : public btCollisionDispatcher {
 public:
  FilteringDispatcher(btCollisionConfiguration* config, const PairFilter& filter)
      : btCollisionDispatcher(config), filter_(filter) {}

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return btCollisionDispatcher::needsCollision(a, b) && filter_.ShouldMeet(*a, *b);
  }

 private:
  const PairFilter& filter_;
};

namespace {

// The first solid a ball swept from a body's centre of mass meets, ignoring
// the body itself, triggers, pairs the filter keeps apart and surfaces the
// body moves away from.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const btCollisionObject& self, const PairFilter& filter, const btVector3& from, const btVector3& to,
                btScalar allowedPenetration)
      : ClosestConvexResultCallback(from, to), self_(self), filter_(filter), allowed_(allowedPenetration) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return other != &self_ && other->hasContactResponse() && filter_.ShouldMeet(self_, *other);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    if (result.m_hitCollisionObject == &self_) return 1;
    const btVector3 normal =
        normalInWorldSpace ? result.m_hitNormalLocal
                           : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowed_) return 1;
    return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
  }

 private:
  const btCollisionObject& self_;
  const PairFilter& filter_;
  btScalar allowed_;
};

float rollingResistance = 0;  // of the world being stepped; there is one at a time

// Contacts use the mean friction and bounciness of the two colliders (they
// ride on the shapes' user pointers) and the world's rolling resistance.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
  const auto* ca = static_cast<const Collider*>(a->getCollisionShape()->getUserPointer());
  const auto* cb = static_cast<const Collider*>(b->getCollisionShape()->getUserPointer());
  if (!ca || !cb) return false;
  point.m_combinedFriction = (ca->friction + cb->friction) * 0.5f;
  point.m_combinedRestitution = (ca->bounciness + cb->bounciness) * 0.5f;
  point.m_combinedRollingFriction = rollingResistance;
  return true;
}

}  // namespace

class SweptDynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  SweptDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* config, const PairFilter& filter)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), filter_(filter) {}

 protected:
  // Bodies with a swept-sphere radius move only as far as the ball would go
  // before meeting a solid; the contact is then found at the next step.
  void integrateTransforms(btScalar dt) override {
    std::vector<std::pair<btRigidBody*, btTransform>> clamped;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      const btScalar radius = body->getCcdSweptSphereRadius();
      if (radius <= 0 || !body->isActive() || body->isStaticOrKinematicObject()) continue;
      btTransform predicted;
      body->predictIntegratedTransform(dt, predicted);
      const btVector3 from = body->getWorldTransform().getOrigin();
      if ((predicted.getOrigin() - from).length2() <= radius * radius) continue;
      const btScalar allowed = getDispatchInfo().m_allowedCcdPenetration;
      SweepCallback sweep(*body, filter_, from, predicted.getOrigin(), allowed);
      btSphereShape ball(radius);
      btTransform to = predicted;
      to.setBasis(body->getWorldTransform().getBasis());
      convexSweepTest(&ball, body->getWorldTransform(), to, sweep, allowed);
      if (sweep.hasHit() && sweep.m_closestHitFraction < 1) {
        btTransform stop;
        body->predictIntegratedTransform(dt * sweep.m_closestHitFraction, stop);
        clamped.emplace_back(body, stop);
      }
    }
    btDiscreteDynamicsWorld::integrateTransforms(dt);
    for (auto& [body, stop] : clamped) body->proceedToTransform(stop);
  }

 private:
  const PairFilter& filter_;
};

BulletWorld::BulletWorld(const PairFilter& filter) {
  gContactAddedCallback = &CombineMaterials;
  config_ = std::make_unique<CollisionConfiguration>();
  dispatcher_ = std::make_unique<FilteringDispatcher>(config_.get(), filter);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ =
      std::make_unique<SweptDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get(), filter);
}

BulletWorld::~BulletWorld() {
  world_.reset();
  solver_.reset();
  broadphase_.reset();
  dispatcher_.reset();
  config_.reset();
}

void BulletWorld::SetRollingResistance(float metres) { rollingResistance = metres; }

btDiscreteDynamicsWorld& BulletWorld::world() { return *world_; }
btDispatcher& BulletWorld::dispatcher() { return *dispatcher_; }

}  // namespace strikeline::detail
