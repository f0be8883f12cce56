// The physics floor of a won level 1, process start included: a program that
// links only Bullet, builds level 1's bodies (the lane, the catch floor, the two
// touch zones, six pins standing asleep, the character's capsule) under the
// game's contact rules (several contact points for flat faces but one between two pins, mean friction,
// rolling resistance), drives the character into the rack when the game's does and takes as many
// fixed steps as `sim` of that level does (368), then exits. `scripts/bench
// startup` runs it beside `strikeline sim --level 1`: their ratio is what the
// game's run costs over the physics and the process it cannot avoid.
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kSteps = 368;  // the physics steps of `sim --level 1 --turn 0.5:1.15:1.6`
constexpr float kDt = 0.02f;
constexpr int kRunFrom = 170;  // the step the character starts its run

// Several contact points for pairs without a ball or capsule, but one between two cylinders.
class Rules : public btDefaultCollisionConfiguration {
 public:
  Rules() : btDefaultCollisionConfiguration(Pools()), multipoint_(m_pdSolver) {
    multipoint_.m_numPerturbationIterations = 3;
    multipoint_.m_minimumPointsPerturbationThreshold = 3;
  }
  // The game's pools: 256 pairs before the heap (Bullet's 4,096 cost a world 2 ms to build).
  static btDefaultCollisionConstructionInfo Pools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }
  btCollisionAlgorithmCreateFunc* getCollisionAlgorithmCreateFunc(int a, int b) override {
    btCollisionAlgorithmCreateFunc* made = btDefaultCollisionConfiguration::getCollisionAlgorithmCreateFunc(a, b);
    const auto round = [](int t) { return t == SPHERE_SHAPE_PROXYTYPE || t == CAPSULE_SHAPE_PROXYTYPE; };
    const bool twoCylinders = a == CYLINDER_SHAPE_PROXYTYPE && b == CYLINDER_SHAPE_PROXYTYPE;
    return made == m_convexConvexCreateFunc && !round(a) && !round(b) && !twoCylinders ? &multipoint_ : made;
  }

 private:
  btConvexConvexAlgorithm::CreateFunc multipoint_;
};

bool MeanMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                   const btCollisionObjectWrapper* b, int, int) {
  const btCollisionObject& oa = *a->getCollisionObject();
  const btCollisionObject& ob = *b->getCollisionObject();
  point.m_combinedFriction = (oa.getFriction() + ob.getFriction()) * 0.5f;
  point.m_combinedRestitution = 0;
  point.m_combinedRollingFriction = 0.001f;
  return true;
}

}  // namespace

int main() {
  gContactAddedCallback = &MeanMaterials;
  Rules config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity({0, -9.81f, 0});
  world.getSolverInfo().m_restitutionVelocityThreshold = 2;

  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btDefaultMotionState>> states;
  const auto add = [&](btCollisionShape* shape, float mass, btVector3 at, float friction, bool solid = true) {
    shapes.emplace_back(shape);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    states.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
    btRigidBody::btRigidBodyConstructionInfo info(mass, states.back().get(), shape, inertia);
    info.m_friction = friction;
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.1f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    btRigidBody* body = bodies.back().get();
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                            (solid ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE));
    world.addRigidBody(body);
    return body;
  };
  // Metres, kilograms, as level 1 and the shipped pin and character have them.
  add(new btBoxShape({1.75f, 0.25f, 15}), 0, {0, -0.25f, 13}, 0.3f);
  add(new btBoxShape({40, 0.5f, 80}), 0, {0, -6.5f, 20}, 0.8f);
  add(new btBoxShape({1.75f, 1.25f, 1.5f}), 0, {0, 1.25f, 9}, 0.5f, false);
  add(new btBoxShape({1.75f, 1.25f, 1.5f}), 0, {0, 1.25f, 13}, 0.5f, false);
  const float pinRadius = 0.1375f, pinHeight = 0.95f;
  for (const btVector3 p : {btVector3(0, 0, 24), btVector3(-0.375f, 0, 24.75f), btVector3(0.375f, 0, 24.75f),
                            btVector3(-0.75f, 0, 25.5f), btVector3(0, 0, 25.5f), btVector3(0.75f, 0, 25.5f)}) {
    auto* shape = new btCylinderShape({pinRadius, pinHeight / 2, pinRadius});
    shape->setMargin(0.2f * pinRadius);
    btRigidBody* pin = add(shape, 40, p + btVector3(0, pinHeight / 2, 0), 0.4f);
    pin->setDamping(0, 1 - std::pow(1 - 0.3f * kDt, 1 / kDt));
    pin->setActivationState(ISLAND_SLEEPING);
  }
  btRigidBody* character = add(new btCapsuleShape(0.35f, 0.7f), 140, {0, 0.72f, 0}, 0.3f);
  character->setAngularFactor(0);
  character->setDamping(1 - std::pow(1 - 0.5f * kDt, 1 / kDt), 0);
  character->setCcdMotionThreshold(1e-7f);
  character->setCcdSweptSphereRadius(0.28f);

  // As in the game's run: the character stands on the lane through the boot, the
  // menu and the aim, then runs at 10 m/s and meets the rack at about step 290 of 368.
  for (int i = 0; i < kSteps; ++i) {
    if (i >= kRunFrom && character->getWorldTransform().getOrigin().z() < 23) {
      character->activate();
      character->setLinearVelocity({0, character->getLinearVelocity().y(), 10});
    }
    world.stepSimulation(kDt, 0);
  }
  int down = 0;
  for (size_t i = 4; i + 1 < bodies.size(); ++i) down += bodies[i]->getWorldTransform().getBasis()[1][1] < 0.8f;
  std::printf("%d steps, %d pins down, the character at z = %.2f\n", kSteps, down,
              character->getWorldTransform().getOrigin().z());
  for (auto& b : bodies) world.removeRigidBody(b.get());
  return EXIT_SUCCESS;
}
