// Trigger and contact reports: who gets them, how often, and when they end.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace strikeline;
using namespace strikeline::test;

namespace {

// A trigger volume with its collider and the recorder that notes what the zone hears. The pointers
// do not own what they point to.
struct Zone {
  GameObject* object;
  BoxCollider* collider;
  ContactRecorder* recorder;
};

// The box is 2 units wide, so a zone at the origin spans -1 to 1 on each axis.
Zone MakeZone(Vector3 position = {0, 0, 0}) {
  GameObject* g = StaticBox("zone", position, {2, 2, 2});
  auto* c = g->GetComponent<BoxCollider>();
  c->isTrigger = true;
  return {g, c, g->AddComponent<ContactRecorder>()};
}

TEST(ContactEvents, TriggerReportsOneEnterAndOneExitToBothSides) {
  Runtime rt;
  Zone zone = MakeZone();
  StaticBox("static neighbour", {0, 0, 0.8f}, {1, 1, 0.4f});  // overlaps the zone: static on both sides, never reported
  // With radius 0.25 the ball begins to overlap the zone at x = -1.25 and is clear of it at x =
  // 1.25, so both events fall well inside the run.
  Rigidbody* ball = Ball("ball", {-3, 0, 0}, 0.25f);
  ball->useGravity = false;
  ball->SetVelocity({5, 0, 0});
  auto* ballLog = ball->gameObject().AddComponent<ContactRecorder>();

  StepPhysics(rt, 100);  // 2 s: from x = -3 to x = 7
  EXPECT_EQ(ballLog->events, (Events{"TriggerEnter:zone", "TriggerExit:zone"}));
  EXPECT_EQ(zone.recorder->events, (Events{"TriggerEnter:ball", "TriggerExit:ball"}));
  EXPECT_NEAR(ball->velocity().x, 5, 1e-4) << "a trigger does not push";
}

TEST(ContactEvents, DisablingATriggerEndsItsOverlapsOnce) {
  Runtime rt;
  Zone zone = MakeZone();
  Rigidbody* ball = Ball("ball", {0, 0, 0}, 0.25f);
  ball->useGravity = false;
  auto* ballLog = ball->gameObject().AddComponent<ContactRecorder>();
  StepPhysics(rt, 2);
  ASSERT_EQ(ballLog->events, (Events{"TriggerEnter:zone"}));

  // Only the collider is switched off. Both objects stay active, so both recorders can still hear
  // the exit.
  zone.collider->SetEnabled(false);
  StepPhysics(rt, 5);
  EXPECT_EQ(ballLog->events, (Events{"TriggerEnter:zone", "TriggerExit:zone"}));
  EXPECT_EQ(zone.recorder->events, (Events{"TriggerEnter:ball", "TriggerExit:ball"}));

  // The ball has not moved, so the same overlap is found again and counts as a new enter.
  zone.collider->SetEnabled(true);
  StepPhysics(rt, 2);
  EXPECT_EQ(ballLog->events, (Events{"TriggerEnter:zone", "TriggerExit:zone", "TriggerEnter:zone"}));

  ball->gameObject().SetActive(false);  // the inactive side hears nothing, the other side its exit
  StepPhysics(rt, 2);
  EXPECT_EQ(zone.recorder->events,
            (Events{"TriggerEnter:ball", "TriggerExit:ball", "TriggerEnter:ball", "TriggerExit:ball"}));
  EXPECT_EQ(ballLog->events.size(), 3u);
}

TEST(ContactEvents, FallingBallAndStaticFloorEachHearOneContactFromTheirSide) {
  Runtime rt;
  GameObject* floor = StaticBox("floor");
  auto* floorLog = floor->AddComponent<ContactRecorder>();
  // Radius 0.5 above a floor top at y = 0.5 means the centre falls 2 m, from 3 to 1: sqrt(2 * 9.81
  // * 2) is about 6.3 m/s at impact.
  Rigidbody* ball = Ball("ball", {0, 3, 0});
  auto* ballLog = ball->gameObject().AddComponent<ContactRecorder>();

  StepPhysics(rt, 100);
  ASSERT_EQ(ballLog->events, (Events{"CollisionEnter:floor"}));
  ASSERT_EQ(floorLog->events, (Events{"CollisionEnter:ball"}));
  const Collision& seenByBall = ballLog->enters[0];
  EXPECT_EQ(seenByBall.collider, floor->GetComponent<BoxCollider>());
  // The floor has no Rigidbody, so a collision with it names a collider but no body.
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  ASSERT_GT(seenByBall.contactCount(), 0);
  EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1, 1e-3) << "from the floor towards the ball";
  EXPECT_NEAR(seenByBall.contacts[0].point.y, 0.5f, 0.05f);
  EXPECT_EQ(seenByBall.contacts[0].thisCollider, ball->GetComponent<SphereCollider>());
  // Relative velocity is the other side's minus one's own: 0 - (-6.3) for the ball, and the
  // opposite sign in the floor's report below.
  EXPECT_GT(seenByBall.relativeVelocity.y, 5) << "the floor closes in on the ball at about 6.3 m/s";
  EXPECT_GT(seenByBall.impulse.y, 0);
  const Collision& seenByFloor = floorLog->enters[0];
  EXPECT_EQ(seenByFloor.rigidbody, ball);
  EXPECT_NEAR(seenByFloor.contacts[0].normal.y, -1, 1e-3);
  EXPECT_LT(seenByFloor.relativeVelocity.y, -5);

  // The jump parts the pair at once, and a single step must be enough to report the exit to both
  // sides.
  ball->SetPosition({0, 5, 0});
  StepPhysics(rt, 1);
  EXPECT_EQ(ballLog->events, (Events{"CollisionEnter:floor", "CollisionExit:floor"}));
  EXPECT_EQ(floorLog->events, (Events{"CollisionEnter:ball", "CollisionExit:ball"}));
}

// A pair that goes on touching is reported once; when it touches again after
// an exit, the new enter carries that step's contact points and impulse.
TEST(ContactEvents, AContactThatStaysIsReportedOnceAndAReturnIsReportedAfresh) {
  Runtime rt;
  StaticBox("floor");
  Rigidbody* ball = Ball("ball", {0, 3, 0});
  auto* ballLog = ball->gameObject().AddComponent<ContactRecorder>();
  StepPhysics(rt, 100);
  ASSERT_EQ(ballLog->events, (Events{"CollisionEnter:floor"}));

  ball->SetPosition({0, 2, 0});
  StepPhysics(rt, 1);
  EXPECT_EQ(ballLog->events, (Events{"CollisionEnter:floor", "CollisionExit:floor"}));
  // 1.2 s covers the fall and some time at rest, so a second report of the lasting contact would
  // show up in the list.
  StepPhysics(rt, 60);
  ASSERT_EQ(ballLog->events, (Events{"CollisionEnter:floor", "CollisionExit:floor", "CollisionEnter:floor"}));
  ASSERT_EQ(ballLog->enters.size(), 2u);
  const Collision& again = ballLog->enters[1];
  ASSERT_GT(again.contactCount(), 0);
  EXPECT_NEAR(again.contacts[0].point.y, 0.5f, 0.05f);
  EXPECT_GT(again.impulse.y, 0);
  EXPECT_GT(again.relativeVelocity.y, 3) << "it fell about 1.5 m";
}

// Static solids are left out of the tests against sleeping bodies, except on
// the step they appear or move: a sleeper's contacts still begin and end.
TEST(ContactEvents, ASleepingBodyHearsTheStaticsThatAppearOrMoveAndKeepsItsContacts) {
  Runtime rt;
  GameObject* floor = StaticBox("floor");
  // At y = 1 the unit box just touches the floor's top at 0.5, so there is a contact without any
  // movement.
  Rigidbody* box = Place("box", {0, 1, 0})->AddComponent<Rigidbody>();
  box->gameObject().AddComponent<BoxCollider>();
  auto* boxLog = box->gameObject().AddComponent<ContactRecorder>();
  // Asleep before the first step, so the contact has to be found in the step in which the floor
  // itself is new.
  box->Sleep();
  StepPhysics(rt, 1);
  EXPECT_EQ(boxLog->events, (Events{"CollisionEnter:floor"}));

  StepPhysics(rt, 100);
  EXPECT_TRUE(box->isSleeping());
  EXPECT_EQ(boxLog->events, (Events{"CollisionEnter:floor"})) << "the contact stays while it sleeps";

  StaticBox("wall", {1, 1, 0}, {1, 3, 3});  // touching the box's side
  StepPhysics(rt, 1);
  EXPECT_EQ(boxLog->events, (Events{"CollisionEnter:floor", "CollisionEnter:wall"}));

  // The box does not move here. Its exit has to come from the floor's move alone.
  floor->transform().SetPosition({0, -5, 0});
  StepPhysics(rt, 1);
  EXPECT_EQ(boxLog->events, (Events{"CollisionEnter:floor", "CollisionEnter:wall", "CollisionExit:floor"}));
  StepPhysics(rt, 10);
  EXPECT_EQ(boxLog->events.size(), 3u) << "nothing more while it sleeps";
}

TEST(ContactEvents, KinematicOrStaticSolidsNeverReportToEachOther) {
  Runtime rt;
  GameObject* floor = StaticBox("floor");
  auto* floorLog = floor->AddComponent<ContactRecorder>();
  // The box's underside is at 0.4 and the floor's top at 0.5, so the two overlap from the first
  // step and only the kinematic flag keeps the pair silent.
  Rigidbody* resting = Place("kinematic", {0, 0.9f, 0})->AddComponent<Rigidbody>();
  resting->gameObject().AddComponent<BoxCollider>();
  resting->isKinematic = true;
  StepPhysics(rt, 10);
  EXPECT_TRUE(floorLog->events.empty());

  resting->isKinematic = false;  // now it is dynamic and lands on the floor
  StepPhysics(rt, 10);
  EXPECT_EQ(floorLog->events, (Events{"CollisionEnter:kinematic"}));
}

TEST(ContactEvents, ChildCollidersMakeOneBodyAndReportToChildAndBodyObjects) {
  Runtime rt;
  StaticBox("floor");
  GameObject* root = Place("body", {0, 3, 0});
  GameObject* children[2];
  for (int i = 0; i < 2; ++i) {
    children[i] = GameObject::Create(i == 0 ? "left" : "right");
    children[i]->transform().SetParent(&root->transform(), false);
    children[i]->transform().SetLocalPosition({i == 0 ? -1.0f : 1.0f, 0, 0});
    children[i]->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};  // enabled before the body exists
  }
  auto* rootLog = root->AddComponent<ContactRecorder>();
  auto* leftLog = children[0]->AddComponent<ContactRecorder>();
  Rigidbody* rb = root->AddComponent<Rigidbody>();
  // The body is added after its children's colliders and must claim them at once, before any step
  // has run.
  EXPECT_EQ(children[1]->GetComponent<BoxCollider>()->attachedRigidbody(), rb);

  StepPhysics(rt, 150);
  // The root has no collider, so its height comes from the children: floor top 0.5 plus half of a
  // 0.5 box.
  EXPECT_NEAR(rb->position().y, 0.5f + 0.25f, 0.02f) << "rests on the child boxes";
  EXPECT_NEAR(Quat::Angle(rb->rotation(), Quat::identity), 0, 0.5f);
  EXPECT_NEAR(rb->worldCenterOfMass().x, 0, 1e-3);
  ASSERT_EQ(leftLog->events, (Events{"CollisionEnter:floor"}));
  EXPECT_EQ(leftLog->enters[0].contacts[0].thisCollider, children[0]->GetComponent<BoxCollider>());
  // The root hears the contacts of both children, while the left child hears only its own.
  EXPECT_EQ(rootLog->events, (Events{"CollisionEnter:floor", "CollisionEnter:floor"})) << "one per child collider";
}

TEST(ContactEvents, CentreOfMassFollowsTheCollidersAndMovesWithThem) {
  Runtime rt;
  GameObject* root = Place("body", {0, 0, 0});
  GameObject* child = GameObject::Create("weight");
  child->transform().SetParent(&root->transform(), false);
  child->transform().SetLocalPosition({1, 0, 0});
  // This is the body's only collider, so the sphere's centre is the centre of mass of the whole
  // body.
  child->AddComponent<SphereCollider>();
  Rigidbody* rb = root->AddComponent<Rigidbody>();
  rb->useGravity = false;
  StepPhysics(rt, 1);
  EXPECT_NEAR(rb->worldCenterOfMass().x, 1, 1e-4);

  // The shape changes between two steps, and the next step has to work out the centre again: it
  // goes from 1 to -2.
  child->transform().SetLocalPosition({-2, 0, 0});
  StepPhysics(rt, 1);
  EXPECT_NEAR(rb->worldCenterOfMass().x, -2, 1e-4);
  EXPECT_NEAR(rb->position().x, 0, 1e-5) << "re-shaping a body does not move its object";
}

TEST(ContactEvents, DestroyedBodyLeavesTheWorld) {
  Runtime rt;
  Zone zone = MakeZone();
  // Its top is at y = -2.5, clear of the zone and the ball, so it causes no events and serves as
  // the target of the ray at the end.
  StaticBox("floor", {0, -3, 0});
  Rigidbody* ball = Ball("ball", {0, 0, 0}, 0.25f);
  ball->useGravity = false;
  PhysicsWorld& world = PhysicsWorld::Current();
  StepPhysics(rt, 2);
  ASSERT_EQ(world.bodyCount(), 1);
  // Zone, floor and ball each have a collider, but only the ball has a Rigidbody.
  ASSERT_EQ(world.colliderCount(), 3);

  Destroy(&ball->gameObject());
  rt.Step();
  EXPECT_EQ(world.bodyCount(), 0);
  EXPECT_EQ(world.colliderCount(), 2);
  StepPhysics(rt, 3);
  RaycastHit hit;
  // The ray leaves out triggers and passes through the place where the ball was. A ball left
  // behind in the world would be hit before the floor.
  ASSERT_TRUE(world.Raycast({0, 1, 0}, Vec3::down, 10, hit, PhysicsWorld::kAllLayers, false));
  EXPECT_EQ(hit.transform()->gameObject().name(), "floor");
  EXPECT_EQ(zone.recorder->events, (Events{"TriggerEnter:ball"})) << "a destroyed collider sends no exit";
}

TEST(ContactEvents, InstantiatedTemplateSimulatesAndTheTemplateDoesNot) {
  Runtime rt;
  GameObject* pin = rt.CreateObject("pin", /*asset=*/true);
  pin->AddComponent<BoxCollider>()->size = {0.2f, 0.6f, 0.2f};
  pin->AddComponent<Rigidbody>()->mass = 3;
  PhysicsWorld& world = PhysicsWorld::Current();
  // The template has both a collider and a Rigidbody, yet neither may enter the world, because it
  // was created as an asset.
  EXPECT_EQ(world.bodyCount(), 0);

  GameObject* copy = Instantiate(*pin, {0, 5, 0}, Quat::identity);
  // The copy joins the world as soon as it is made, without waiting for a step.
  EXPECT_EQ(world.bodyCount(), 1);
  EXPECT_EQ(copy->GetComponent<Rigidbody>()->mass, 3);
  // 0.6 s of free fall is about 1.8 m, so the copy ends near y = 3.2, well below the limit.
  StepPhysics(rt, 30);
  EXPECT_LT(copy->transform().position().y, 4.5f);
  EXPECT_EQ(pin->transform().position(), Vector3(0));
}

}  // namespace
