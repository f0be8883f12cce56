// Shapes at rest, friction, bounce and continuous detection.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace strikeline;
using namespace strikeline::test;

namespace {

TEST(CollisionResponse, EachShapeRestsOnTheFloorAtItsScaledSize) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> build;
    Vector3 scale;
    // Height of the object's origin, not of its lowest point: 0.5 plus the scaled half height. The
    // box stretched to 2 rests at 0.5 + 1 = 1.5.
    float restY;  // floor top at 0.5
  } const cases[] = {
      {"unit box", [](GameObject& g) { g.AddComponent<BoxCollider>(); }, {1, 1, 1}, 1.0f},
      {"box stretched tall", [](GameObject& g) { g.AddComponent<BoxCollider>(); }, {1, 2, 1}, 1.5f},
      {"box with its origin at the base",
       [](GameObject& g) {
         // Lifts the box by half its height, so the origin lies on its bottom face and rests at
         // the floor top itself.
         g.AddComponent<BoxCollider>()->center = {0, 0.5f, 0};
       },
       {1, 1, 1},
       0.5f},
      {"ball", [](GameObject& g) { g.AddComponent<SphereCollider>(); }, {1, 1, 1}, 1.0f},
      {"ball scaled by its largest axis", [](GameObject& g) { g.AddComponent<SphereCollider>(); }, {1, 2, 1}, 1.5f},
      {"capsule lying along z, scaled",
       [](GameObject& g) {
         auto* c = g.AddComponent<CapsuleCollider>();
         c->radius = 0.25f;
         c->height = 1;
         // 2 is the z axis. The radius grows with the larger of the two scales across it, here x =
         // 2, so 0.25 becomes 0.5 and the origin rests at 1.0.
         c->direction = 2;
       },
       {2, 1, 3},
       1.0f},
      {"capsule lying along x",
       [](GameObject& g) {
         auto* c = g.AddComponent<CapsuleCollider>();
         c->radius = 0.25f;
         c->height = 1.5f;
         // 0 is the x axis. Lying down, only the radius counts: 0.5 + 0.25.
         c->direction = 0;
       },
       {1, 1, 1},
       0.75f},
      {"capsule with a ball inside, lying along x",
       [](GameObject& g) {
         auto* c = g.AddComponent<CapsuleCollider>();
         c->radius = 0.25f;
         c->height = 1.5f;
         c->direction = 0;
         GameObject* core = GameObject::Create("core");
         core->transform().SetParent(&g.transform(), false);
         // At 0.1 it stays within the capsule's 0.25 and never meets the floor. It makes the body
         // a compound of two shapes, which must rest just like the capsule alone.
         core->AddComponent<SphereCollider>()->radius = 0.1f;
       },
       {1, 1, 1},
       0.75f},
      {"cylinder",
       [](GameObject& g) {
         auto* c = g.AddComponent<CylinderCollider>();
         c->radius = 0.3f;
         // Stands upright along y, so half the height carries it: 0.5 + 0.5.
         c->height = 1;
       },
       {1, 1, 1},
       1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so no body is left over from the one before.
    Runtime rt;
    StaticBox("floor");
    // Starts 1 cm above its rest height, so only a tiny drop has to settle.
    GameObject* g = Place("body", {0, c.restY + 0.01f, 0});
    g->transform().SetLocalScale(c.scale);
    c.build(*g);
    Rigidbody* rb = g->AddComponent<Rigidbody>();
    StepPhysics(rt, 250);  // 5 s: long enough for a creeping roll to show
    EXPECT_NEAR(rb->position().y, c.restY, 0.01f);
    EXPECT_LT(rb->speed(), 0.01f);
    EXPECT_NEAR(Quat::Angle(rb->rotation(), Quat::identity), 0, 1) << "settles without tipping";
  }
}

TEST(CollisionResponse, FrictionIsTheMeanOfTheTwoColliders) {
  struct Case {
    float friction;
    float speedAfter;  // of a box launched at 3 m/s, 1 s later
  } const cases[] = {{0, 3}, {0.6f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friction);
    Runtime rt;
    // Both colliders get the same value, so their mean is that value.
    StaticBox("floor")->GetComponent<BoxCollider>()->friction = c.friction;
    GameObject* g = Place("box", {0, 1, 0});
    g->AddComponent<BoxCollider>()->friction = c.friction;
    Rigidbody* rb = g->AddComponent<Rigidbody>();
    // Keeps friction from tipping the box, so speed is lost by sliding alone.
    rb->constraints = RigidbodyConstraints::FreezeRotation;
    StepPhysics(rt, 5);
    rb->SetVelocity({3, 0, 0});
    // 50 steps of 0.02 s make the 1 s named above.
    StepPhysics(rt, 50);
    EXPECT_NEAR(rb->velocity().x, c.speedAfter, 0.05f);
  }
}

TEST(CollisionResponse, BouncinessReturnsTheSpeedOfAnImpact) {
  struct Case {
    float bounciness;
    bool bouncesHigh;
  } const cases[] = {{0, false}, {1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bounciness);
    Runtime rt;
    StaticBox("floor")->GetComponent<BoxCollider>()->bounciness = c.bounciness;
    Rigidbody* ball = Ball("ball", {0, 3, 0});  // falls 2 m: hits at about 6.3 m/s
    ball->GetComponent<SphereCollider>()->bounciness = c.bounciness;
    float highestAfterImpact = 0;
    bool landed = false;
    // 100 steps are 2 s. The fall takes about 0.64 s and a full rebound as long again, so the top
    // of the first bounce lies inside the loop.
    for (int i = 0; i < 100; ++i) {
      StepPhysics(rt, 1);
      // The ball rests at 1.0, so anything below 1.1 counts as touching down. Heights are tracked
      // from then on; otherwise the drop itself, from 3, would pass for a bounce.
      if (ball->position().y < 1.1f) landed = true;
      if (landed) highestAfterImpact = std::max(highestAfterImpact, ball->position().y);
    }
    ASSERT_TRUE(landed);
    if (c.bouncesHigh)
      EXPECT_GT(highestAfterImpact, 2.5f);
    else
      EXPECT_LT(highestAfterImpact, 1.1f);
  }
}

TEST(CollisionResponse, ContinuousBodiesDoNotPassThroughThinWalls) {
  for (bool compound : {false, true}) {
    SCOPED_TRACE(compound);
    Runtime rt;
    StaticBox("wall", {2, 0, 0}, {0.05f, 4, 4});
    GameObject* g = Place("bullet", {0, 0, 0});
    if (compound) {
      // Each sphere reaches from 0.05 to 0.25 away from the centre line, so no shape lies at the
      // body's origin. The continuous check has to follow the child shapes and not just that
      // point.
      for (float z : {-0.15f, 0.15f}) {
        GameObject* part = GameObject::Create("part");
        part->transform().SetParent(&g->transform(), false);
        part->transform().SetLocalPosition({0, 0, z});
        part->AddComponent<SphereCollider>()->radius = 0.1f;
      }
    } else {
      g->AddComponent<SphereCollider>()->radius = 0.1f;
    }
    Rigidbody* rb = g->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->continuous = true;
    StepPhysics(rt, 1);
    // Without the continuous check the first step would end near x = 4, clear of a wall only 0.05
    // thick, and no overlap would ever be seen.
    rb->SetVelocity({200, 0, 0});  // 4 m per step
    for (int i = 0; i < 10; ++i) {
      StepPhysics(rt, 1);
      EXPECT_LT(rb->position().x, 2.0f) << "step " << i;
    }
  }
}

}  // namespace
