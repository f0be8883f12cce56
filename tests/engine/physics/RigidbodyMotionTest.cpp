// Forces, gravity, kinematic bodies and sleep.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace strikeline;
using namespace strikeline::test;

namespace {

// Gravity and angular drag are off so that they do not blur the values the tests work out by hand.
Rigidbody* FloatingBall(float mass) {
  Rigidbody* rb = Ball("ball", {0, 10, 0}, 0.5f, mass);
  rb->useGravity = false;
  rb->angularDrag = 0;
  return rb;
}

TEST(RigidbodyMotion, EachForceModeChangesVelocityByItsRuleForOneStep) {
  struct Case {
    ForceMode mode;
    // Force and Acceleration are scaled by the step time, Force and Impulse are divided by the
    // mass: 0.1, 0.2, 5 and 10.
    float dv;  // for 10 units along x on a 2 kg body, 0.02 s step
  } const cases[] = {
      {ForceMode::Force, 10 * 0.02f / 2},
      {ForceMode::Acceleration, 10 * 0.02f},
      {ForceMode::Impulse, 10 / 2.0f},
      {ForceMode::VelocityChange, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Runtime rt;
    Rigidbody* rb = FloatingBall(2);
    // One step goes first, so the push meets a body that has already been simulated.
    StepPhysics(rt, 1);
    rb->AddForce({10, 0, 0}, c.mode);
    EXPECT_EQ(rb->velocity().x, 0) << "pushes wait for the next step";
    StepPhysics(rt, 1);
    EXPECT_NEAR(rb->velocity().x, c.dv, 1e-5);
    const float x = rb->position().x;
    StepPhysics(rt, 2);
    EXPECT_NEAR(rb->velocity().x, c.dv, 1e-5) << "a push acts in one step only";
    // Two more steps of 0.02 s make 0.04 s at the new speed.
    EXPECT_NEAR(rb->position().x - x, c.dv * 0.04f, 1e-4);
  }
}

TEST(RigidbodyMotion, ForceAtAPointAlsoTurnsTheBody) {
  Runtime rt;
  Rigidbody* rb = FloatingBall(1);  // solid ball: inertia 0.4 m r^2 = 0.1
  StepPhysics(rt, 1);
  // The point is 1 m above the centre, outside the 0.5 m ball. It only sets the lever arm and need
  // not lie on the surface.
  rb->AddForceAtPosition({0, 0, 1}, rb->position() + Vector3(0, 1, 0), ForceMode::Impulse);
  StepPhysics(rt, 1);
  EXPECT_NEAR(rb->velocity().z, 1, 1e-5);
  const Vector3 w = rb->angularVelocity();  // (0,1,0) x (0,0,1) = (1,0,0), over 0.1
  EXPECT_NEAR(w.x, 10, 1e-3);
  EXPECT_NEAR(w.y, 0, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);

  // VelocityChange leaves out the inertia, so 3 arrives as 3, while the impulse above was divided
  // by 0.1.
  rb->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
  StepPhysics(rt, 1);
  EXPECT_NEAR(rb->angularVelocity().y, 3, 1e-4);
}

TEST(RigidbodyMotion, GravityPullsAtNineEightyOneUnlessSwitchedOff) {
  for (bool gravity : {true, false}) {
    SCOPED_TRACE(gravity);
    Runtime rt;
    Rigidbody* rb = Ball("ball", {0, 10, 0});
    rb->useGravity = gravity;
    StepPhysics(rt, 50);  // 1 s
    const int n = 50;
    const float dt = 0.02f;
    // Semi-implicit Euler: v_k = -g k dt, y_n = y0 - g dt^2 n (n + 1) / 2.
    EXPECT_NEAR(rb->velocity().y, gravity ? -9.81f * dt * n : 0, 1e-3);
    // With n = 50 this gives 10 - 5.003 = 4.997. The exact parabola would give 5.095, so the
    // tolerance tells the two apart.
    EXPECT_NEAR(rb->position().y, gravity ? 10 - 9.81f * dt * dt * n * (n + 1) / 2 : 10, 1e-3);
  }
}

TEST(RigidbodyMotion, KinematicBodyIgnoresForcesAndGravityUntilMadeDynamic) {
  Runtime rt;
  Rigidbody* rb = Ball("ball", {0, 10, 0});
  rb->isKinematic = true;
  // This push must be lost, not saved up: if it were kept, the velocity checked after the switch
  // to dynamic would be near 110 instead of near 10.
  rb->AddForce({0, 100, 0}, ForceMode::Impulse);
  StepPhysics(rt, 10);
  EXPECT_EQ(rb->position(), Vector3(0, 10, 0));
  EXPECT_EQ(rb->velocity(), Vector3(0));

  rb->isKinematic = false;
  rb->AddForce({0, 10, 0}, ForceMode::Impulse);
  StepPhysics(rt, 1);
  EXPECT_NEAR(rb->velocity().y, 10 - 9.81f * 0.02f, 1e-4);
  EXPECT_GT(rb->position().y, 10);
}

TEST(RigidbodyMotion, KinematicMoveCarriesItsTransformAndPushesWhatItMeets) {
  Runtime rt;
  Rigidbody* paddle = Place("paddle", {0, 0, 0})->AddComponent<Rigidbody>();
  paddle->gameObject().AddComponent<BoxCollider>();
  paddle->isKinematic = true;
  // The unit boxes' facing sides are at x = 0.5 and 0.7. The paddle moves 0.05 a step, so it
  // closes the gap of 0.2 in about four steps.
  Rigidbody* box = Place("box", {1.2f, 0, 0})->AddComponent<Rigidbody>();
  box->gameObject().AddComponent<BoxCollider>();
  box->useGravity = false;

  for (int i = 1; i <= 20; ++i) {
    // Asked for again before every step, and each target is reached in that one step.
    paddle->MovePosition({0.05f * i, 0, 0});
    StepPhysics(rt, 1);
    EXPECT_NEAR(paddle->position().x, 0.05f * i, 1e-5);
  }
  EXPECT_GT(box->velocity().x, 1.0f) << "the paddle moves at 2.5 m/s";
  EXPECT_GT(box->position().x, 1.3f);
  EXPECT_NEAR(paddle->position().y, 0, 1e-6) << "pushing back does not move a kinematic body";
}

TEST(RigidbodyMotion, SleepingBodyStaysStillUntilAPushWakesIt) {
  Runtime rt;
  Rigidbody* rb = Ball("ball", {0, 10, 0});
  rb->Sleep();  // before the body is built, as a component's OnEnable may do
  StepPhysics(rt, 30);
  EXPECT_TRUE(rb->isSleeping());
  EXPECT_EQ(rb->position(), Vector3(0, 10, 0));
  EXPECT_EQ(rb->speed(), 0);

  // The push is along z only. The drop in y checked below shows that gravity acts again once the
  // body is awake.
  rb->AddForce({0, 0, 1}, ForceMode::VelocityChange);
  StepPhysics(rt, 5);
  EXPECT_FALSE(rb->isSleeping());
  EXPECT_LT(rb->position().y, 10);
  EXPECT_NEAR(rb->velocity().z, 1, 1e-4);
}

TEST(RigidbodyMotion, SleepingBodyIsWokenByAContact) {
  Runtime rt;
  Rigidbody* sleeper = Place("sleeper", {0, 1, 0})->AddComponent<Rigidbody>();
  sleeper->gameObject().AddComponent<BoxCollider>();
  StepPhysics(rt, 1);
  sleeper->Sleep();
  // Gravity has already moved the body a little in the first step, so its place is read here and
  // not taken to be y = 1.
  const Vector3 asleepAt = sleeper->position();
  // The ball's underside is at 2.1 and the sleeper's top at about 1.5. Falling 0.6 m takes about
  // 0.35 s, so they meet after the first 10 steps (0.2 s) and within the next 35.
  Rigidbody* ball = Ball("ball", {0, 2.6f, 0}, 0.5f);
  StepPhysics(rt, 10);
  EXPECT_TRUE(sleeper->isSleeping()) << "nothing has come near it yet";
  EXPECT_EQ(sleeper->position(), asleepAt);
  StepPhysics(rt, 35);
  EXPECT_FALSE(sleeper->isSleeping());
  // There is no floor, so once awake the box falls freely.
  EXPECT_LT(sleeper->position().y, 0.9f);
  EXPECT_LT(ball->position().y, 2.0f);
}

TEST(RigidbodyMotion, BodyFallsAsleepAfterComingToRest) {
  Runtime rt;
  StaticBox("floor");
  // Starts 0.01 above its resting height of 1, so it has to land and settle first.
  Rigidbody* box = Place("box", {0, 1.01f, 0})->AddComponent<Rigidbody>();
  box->gameObject().AddComponent<BoxCollider>();
  StepPhysics(rt, 20);
  EXPECT_FALSE(box->isSleeping());
  StepPhysics(rt, 150);  // 3 s more: past the 2 s below the sleep speeds
  EXPECT_TRUE(box->isSleeping());
  EXPECT_NEAR(box->position().y, 1.0f, 0.02f);
}

TEST(RigidbodyMotion, FrozenAxesNeitherMoveNorTurn) {
  Runtime rt;
  Rigidbody* rb = FloatingBall(1);
  rb->useGravity = true;
  // X stays free, which shows that the push still works while gravity and the torque have no
  // effect.
  rb->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  rb->AddTorque({5, 5, 5}, ForceMode::VelocityChange);
  StepPhysics(rt, 10);
  EXPECT_NEAR(rb->position().y, 10, 1e-6);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5);
  EXPECT_EQ(rb->angularVelocity(), Vector3(0));
}

TEST(RigidbodyMotion, DragTakesItsShareOfTheVelocityEachStep) {
  Runtime rt;
  Rigidbody* rb = FloatingBall(1);
  rb->drag = 5;  // keeps 1 - 5 * 0.02 = 0.9 per step
  rb->SetVelocity({10, 0, 0});
  // 10 becomes 9 and then 8.1.
  StepPhysics(rt, 2);
  EXPECT_NEAR(rb->velocity().x, 10 * 0.9f * 0.9f, 1e-3);
}

}  // namespace
