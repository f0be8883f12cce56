// One level turn of physics: the character launched down the lane into ten
// pins, 10 s of game time (500 fixed steps), in the game's world and in a raw
// Bullet world with the same bodies, shapes, settings and rules (the swept
// test, mean materials, pins standing asleep, the lane asleep after its first
// step). Their ratio is the game's cost over the physics it cannot avoid;
// goal: at most 1.10. The two simulate the same motion step for step: the raw
// run checks that it ends the turn as the game's does (character position,
// pins down, bodies asleep; the counters show both) and fails otherwise.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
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
// The game rounds a small shape's edges by a fifth of its smallest half-size.
constexpr float kPinMargin = 0.2f * kPinRadius;
// The shipped character: a capsule of radius 0.35 and height 1.4, 140 kg, drag 0.5, no turning.
constexpr float kCharRadius = 0.35f, kCharHeight = 1.4f, kCharMass = 140;
const Vector3 kLaunch{0, 0, 14};  // m/s, from 6 m before the rack

// How a turn ended: where the character stopped, how many pins are down
// (tilted past the game's fall test) and how many bodies sleep.
struct EndState {
  float characterZ = 0;
  int pinsDown = 0;
  int asleep = 0;
};

void Report(benchmark::State& state, const EndState& e) {
  state.counters["charZ"] = e.characterZ;
  state.counters["pinsDown"] = e.pinsDown;
  state.counters["asleep"] = e.asleep;
}

struct GameTurn {
  Runtime rt;
  std::vector<Rigidbody*> pins;
  Rigidbody* character = nullptr;
  EndState End() const {
    EndState e;
    e.characterZ = character->position().z;
    for (Rigidbody* p : pins) {
      if (glm::dot(p->transform().up(), Vector3(0, 1, 0)) < 0.8f) ++e.pinsDown;
      if (p->isSleeping()) ++e.asleep;
    }
    if (character->isSleeping()) ++e.asleep;
    return e;
  }
  GameTurn() {
    GameObject* lane = GameObject::Create("Lane");
    lane->transform().SetPosition({0, -0.25f, 15.5f});
    auto* box = lane->AddComponent<BoxCollider>();
    box->size = {3.5f, 0.5f, 35};
    box->friction = 0.3f;
    auto* pin = Resources::Load<GameObject>("Pins/Pin");
    for (const Vector3& p : kPins) pins.push_back(Instantiate(*pin, p, Quat::identity)->GetComponent<Rigidbody>());
    GameObject* runner = GameObject::Create("Character");
    runner->transform().SetPosition({0, 0.02f, 20});
    auto* body = character = runner->AddComponent<Rigidbody>();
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
    Report(state, turn->End());
    turn.reset();
    state.ResumeTiming();
  }
  state.SetLabel("500 fixed steps, frame loop included");
}
BENCHMARK(BM_GameTurn)->Unit(benchmark::kMillisecond);

// Bullet's damping for a per-step loss of drag * dt, as the game converts it.
float Damping(float drag) { return drag > 0 ? 1 - std::pow(1 - drag * kDt, 1 / kDt) : 0; }

// Bullet's defaults (product friction, one contact point per convex pair,
// Bullet's own swept test): not the same motion as the game's, for context.
struct DefaultsWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld bt{&dispatcher, &broadphase, &solver, &config};
  btDiscreteDynamicsWorld& world() { return bt; }
  static constexpr bool kGameRules = false;
};

// The game's rules in plain Bullet: several contact points for flat faces and
// the swept test (the Bullet objects the game's world is made of), contacts
// with the mean friction and bounciness of the two bodies and the rolling
// resistance, every pair meeting.
struct EveryPair : detail::PairFilter {
  bool ShouldMeet(const btCollisionObject&, const btCollisionObject&) const override { return true; }
};
bool MeanMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                   const btCollisionObjectWrapper* b, int, int) {
  const btCollisionObject& oa = *a->getCollisionObject();
  const btCollisionObject& ob = *b->getCollisionObject();
  point.m_combinedFriction = (oa.getFriction() + ob.getFriction()) * 0.5f;
  point.m_combinedRestitution = (oa.getRestitution() + ob.getRestitution()) * 0.5f;
  point.m_combinedRollingFriction = PhysicsSettings{}.rollingResistance;
  return true;
}
struct GameRulesWorld {
  EveryPair filter;
  detail::BulletWorld bullet{filter};
  GameRulesWorld() { gContactAddedCallback = &MeanMaterials; }
  btDiscreteDynamicsWorld& world() { return bullet.world(); }
  static constexpr bool kGameRules = true;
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
    if constexpr (World::kGameRules)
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
    auto lane = std::make_unique<btBoxShape>(btVector3(1.75f, 0.25f, 17.5f));
    if constexpr (World::kGameRules) lane->setMargin(0.04f);  // set, as the game sets it, not left as built
    Add(std::move(lane), 0, {0, -0.25f, 15.5f}, 0.3f);
    if constexpr (World::kGameRules) bodies.back()->setActivationState(ACTIVE_TAG);
    for (const Vector3& p : kPins) {
      auto shape = std::make_unique<btCylinderShape>(btVector3(kPinRadius, kPinHeight / 2, kPinRadius));
      if constexpr (World::kGameRules) shape->setMargin(kPinMargin);
      btRigidBody* b = Add(std::move(shape), kPinMass, {p.x, p.y + kPinHeight / 2, p.z}, 0.4f);
      b->setDamping(0, Damping(0.3f));
      if constexpr (World::kGameRules) b->setActivationState(ISLAND_SLEEPING);  // as the pin's behaviour puts them
    }
    btRigidBody* c = Add(std::make_unique<btCapsuleShape>(kCharRadius, kCharHeight - 2 * kCharRadius), kCharMass,
                         {0, 0.02f + kCharHeight / 2, 20}, 0.3f);
    c->setDamping(Damping(0.5f), Damping(0.05f));
    c->setAngularFactor(0);
    // The swept ball: 0.8 of the smallest half-size of the shape's bounds.
    btVector3 lo, hi;
    c->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    c->setCcdSweptSphereRadius(0.8f * std::min({half.x(), half.y(), half.z()}));
    // The game's world sweeps such bodies itself; plain Bullet needs its own threshold.
    c->setCcdMotionThreshold(World::kGameRules ? 0 : 1e-7f);
    c->setLinearVelocity({kLaunch.x, kLaunch.y, kLaunch.z});
    character = c;
  }
  btRigidBody* character = nullptr;
  EndState End() const {
    EndState e;
    e.characterZ = character->getWorldTransform().getOrigin().z();
    for (size_t i = 1; i + 1 < bodies.size(); ++i) {
      if (bodies[i]->getWorldTransform().getBasis().getColumn(1).y() < 0.8f) ++e.pinsDown;
      if (!bodies[i]->isActive()) ++e.asleep;
    }
    if (!character->isActive()) ++e.asleep;
    return e;
  }
  ~RawTurn() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
};

template <class World>
EndState RunRaw(benchmark::State& state) {
  EndState end;
  for (auto _ : state) {
    state.PauseTiming();
    auto turn = std::make_unique<RawTurn<World>>();
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) {
      turn->world.stepSimulation(kDt, 0);
      // A static collider is tested against sleeping bodies on the step it appears.
      if (i == 0 && World::kGameRules) turn->bodies.front()->setActivationState(ISLAND_SLEEPING);
    }
    state.PauseTiming();
    end = turn->End();
    Report(state, end);
    turn.reset();
    state.ResumeTiming();
  }
  return end;
}

void BM_RawBulletTurn(benchmark::State& state) {
  const EndState raw = RunRaw<GameRulesWorld>(state);
  RegisterGameTypes();
  GameTurn game;
  for (int i = 0; i < kSteps; ++i) game.rt.Step(kDt);
  const EndState ended = game.End();
  if (std::abs(ended.characterZ - raw.characterZ) > 1e-4f || ended.pinsDown != raw.pinsDown ||
      ended.asleep != raw.asleep)
    state.SkipWithError("the raw world ended the turn otherwise than the game's");
  state.SetLabel("the same bodies and rules in plain Bullet, ending as the game's");
}
BENCHMARK(BM_RawBulletTurn)->Unit(benchmark::kMillisecond);

void BM_BulletDefaultsTurn(benchmark::State& state) {
  RunRaw<DefaultsWorld>(state);
  state.SetLabel("the same bodies with Bullet's defaults (other motion)");
}
BENCHMARK(BM_BulletDefaultsTurn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
