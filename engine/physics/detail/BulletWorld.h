// The Bullet objects behind a physics world, wired for the engine's rules:
// which pairs of objects meet is asked of a PairFilter at every step (so
// layer and kinematic changes apply at once), a contact takes the mean
// friction and bounciness of its two colliders, and bodies with a swept-sphere
// radius get continuous detection whatever their shape (Bullet's own only
// handles convex shapes).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace strikeline::detail {

class PairFilter {
 public:
  virtual ~PairFilter() = default;
  virtual bool ShouldMeet(const btCollisionObject& a, const btCollisionObject& b) const = 0;
};

// Broadphase groups: static objects never pair with each other.
inline constexpr int kMovingGroup = btBroadphaseProxy::DefaultFilter;
inline constexpr int kMovingMask = btBroadphaseProxy::AllFilter;
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;

class CollisionConfiguration;
class FilteringDispatcher;
class SweptDynamicsWorld;

class BulletWorld {
 public:
  explicit BulletWorld(const PairFilter& filter);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& world();
  btDispatcher& dispatcher();
  // Lever arm (metres) of the torque that resists rolling at each contact.
  static void SetRollingResistance(float metres);

 private:
  std::unique_ptr<CollisionConfiguration> config_;
  std::unique_ptr<FilteringDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<SweptDynamicsWorld> world_;
};

}  // namespace strikeline::detail
