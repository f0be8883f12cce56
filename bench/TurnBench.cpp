// One level turn of physics: the character launched down the lane into ten
// pins, 10 s of game time (500 fixed steps), in the game's world and in a raw
// Bullet world with the same bodies, shapes and settings. Their ratio is the
// game's cost over the physics it cannot avoid; goal: at most 1.10.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorld.h"

namespace {

using namespace strikeline;

constexpr int kSteps = 500;  // 10 s
constexpr float kDt = 0.02f;
// The shipped level 1 rack, in metres along the lane.
const Vector3 kPins[] = {{0, 0, 26},          {-0.375f, 0, 26.75f}, {0.375f, 0, 26.75f},  {-0.75f, 0, 27.5f},
                         {0, 0, 27.5f},       {0.75f, 0, 27.5f},    {-1.125f, 0, 28.25f}, {-0.375f, 0, 28.25f},
                         {0.375f, 0, 28.25f}, {1.125f, 0, 28.25f}};
// The shipped pin: a cylinder of radius 0.055 and height 0.38 scaled 2.5, 40 kg.
constexpr float kPinRadius = 0.055f * 2.5f, kPinHeight = 0.38f * 2.5f, kPinMass = 40;
// The shipped character: a capsule of radius 0.35 and height 1.4, 140 kg, drag 0.5, no turning.
constexpr float kCharRadius = 0.35f, kCharHeight = 1.4f, kCharMass = 140;
const Vector3 kLaunch{0, 0, 14};  // m/s, from 6 m before the rack

struct GameTurn {
  Runtime rt;
  GameTurn() {
    GameObject* lane = GameObject::Create("Lane");
    lane->transform().SetPosition({0, -0.25f, 15.5f});
    auto* box = lane->AddComponent<BoxCollider>();
    box->size = {3.5f, 0.5f, 35};
    box->friction = 0.3f;
    auto* pin = Resources::Load<GameObject>("Pins/Pin");
    for (const Vector3& p : kPins) Instantiate(*pin, p, Quat::identity);
    GameObject* runner = GameObject::Create("Character");
    runner->transform().SetPosition({0, 0.02f, 20});
    auto* body = runner->AddComponent<Rigidbody>();
    body->mass = kCharMass;
    body->drag = 0.5f;
    body->constraints = 112;  // no rotation
    body->continuous = true;
    auto* capsule = runner->AddComponent<CapsuleCollider>();
    capsule->radius = kCharRadius;
    capsule->height = kCharHeight;
    capsule->center = {0, kCharHeight / 2, 0};
    capsule->friction = 0.3f;
    body->SetVelocity(kLaunch);
  }
};

void BM_GameTurn(benchmark::State& state) {
  RegisterGameTypes();
  for (auto _ : state) {
    state.PauseTiming();
    auto turn = std::make_unique<GameTurn>();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) turn->rt.Step(kDt);  // one fixed step per frame
    state.PauseTiming();
    turn.reset();
    state.ResumeTiming();
  }
  state.SetLabel("500 fixed steps, frame loop included");
}
BENCHMARK(BM_GameTurn)->Unit(benchmark::kMillisecond);

// Bullet's damping for a per-step loss of drag * dt, as the game converts it.
float Damping(float drag) { return drag > 0 ? 1 - std::pow(1 - drag * kDt, 1 / kDt) : 0; }

// Bullet's defaults: the physics the game cannot avoid.
struct PlainWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld bt{&dispatcher, &broadphase, &solver, &config};
  btDiscreteDynamicsWorld& world() { return bt; }
  static constexpr bool kMeanMaterials = false;
};

// The game's own Bullet set-up (several contact points for flat faces, the
// swept test, rolling resistance), every pair meeting: the world settings'
// share, without the wrapper around the step.
struct EveryPair : detail::PairFilter {
  bool ShouldMeet(const btCollisionObject&, const btCollisionObject&) const override { return true; }
};
struct GameSetUpWorld {
  EveryPair filter;
  detail::BulletWorld bullet{filter};
  GameSetUpWorld() { detail::BulletWorld::SetRollingResistance(PhysicsSettings{}.rollingResistance); }
  btDiscreteDynamicsWorld& world() { return bullet.world(); }
  static constexpr bool kMeanMaterials = true;  // contacts take the mean friction and bounciness
};

template <class World>
struct RawTurn {
  World holder;
  btDiscreteDynamicsWorld& world = holder.world();
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btDefaultMotionState>> states;

  btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, float mass, btVector3 at, float friction) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    states.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
    btRigidBody::btRigidBodyConstructionInfo info(mass, states.back().get(), shape.get(), inertia);
    info.m_friction = friction;
    info.m_restitution = 0;
    info.m_linearSleepingThreshold = 0.1f;
    info.m_angularSleepingThreshold = 0.1f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    if constexpr (World::kMeanMaterials)
      bodies.back()->setCollisionFlags(bodies.back()->getCollisionFlags() |
                                       btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    shapes.push_back(std::move(shape));
    world.addRigidBody(bodies.back().get());
    return bodies.back().get();
  }

  RawTurn() {
    world.setGravity({0, -9.81f, 0});
    world.getSolverInfo().m_numIterations = 10;
    world.getSolverInfo().m_restitutionVelocityThreshold = 2;
    Add(std::make_unique<btBoxShape>(btVector3(1.75f, 0.25f, 17.5f)), 0, {0, -0.25f, 15.5f}, 0.3f);
    for (const Vector3& p : kPins) {
      btRigidBody* b = Add(std::make_unique<btCylinderShape>(btVector3(kPinRadius, kPinHeight / 2, kPinRadius)),
                           kPinMass, {p.x, p.y + kPinHeight / 2, p.z}, 0.4f);
      b->setDamping(0, Damping(0.3f));
    }
    btRigidBody* c = Add(std::make_unique<btCapsuleShape>(kCharRadius, kCharHeight - 2 * kCharRadius), kCharMass,
                         {0, 0.02f + kCharHeight / 2, 20}, 0.3f);
    c->setDamping(Damping(0.5f), Damping(0.05f));
    c->setAngularFactor(0);
    c->setCcdSweptSphereRadius(0.8f * kCharRadius);
    // The game's set-up sweeps such bodies itself; plain Bullet needs its own threshold.
    c->setCcdMotionThreshold(World::kMeanMaterials ? 0 : 1e-7f);
    c->setLinearVelocity({kLaunch.x, kLaunch.y, kLaunch.z});
  }
  ~RawTurn() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
};

template <class World>
void RunRaw(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto turn = std::make_unique<RawTurn<World>>();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) turn->world.stepSimulation(kDt, 0);
    state.PauseTiming();
    turn.reset();
    state.ResumeTiming();
  }
}

void BM_RawBulletTurn(benchmark::State& state) {
  RunRaw<PlainWorld>(state);
  state.SetLabel("the same bodies in a plain Bullet world");
}
BENCHMARK(BM_RawBulletTurn)->Unit(benchmark::kMillisecond);

void BM_RawBulletTurnGameSetUp(benchmark::State& state) {
  RunRaw<GameSetUpWorld>(state);
  state.SetLabel("the same bodies in the game's Bullet set-up, no wrapper");
}
BENCHMARK(BM_RawBulletTurnGameSetUp)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
