/*
 * Checks which collider a ray reports and which body it names as that collider's owner. Scenes are
 * built from the shared test pieces and rays go through Physics::Raycast. Many rays are fired
 * right after a change with no step in between, so a query must see positions, parents and enabled
 * bodies as they are at that moment.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace strikeline;
using namespace strikeline::test;

namespace {

TEST(Raycast, HitsTheNearestColliderThatPassesTheFilters) {
  Runtime rt;
  // Seen from the origin, the boxes' front faces lie at z = 1, 2.5 and 5.5, each centre less half
  // a unit. These are the distances in the table.
  GameObject* trigger = StaticBox("trigger", {0, 0, 1.5f}, {1, 1, 1});
  trigger->GetComponent<BoxCollider>()->isTrigger = true;
  StaticBox("near", {0, 0, 3}, {1, 1, 1});
  GameObject* middle = StaticBox("middle", {0, 0, 6}, {1, 1, 1});
  middle->layer = 3;
  Rigidbody* far = Ball("far", {0, 0, 9}, 0.5f);
  far->useGravity = false;
  // No step has run yet: queries see what was just made.

  constexpr float kEndless = std::numeric_limits<float>::infinity();
  // One row is one ray from the origin. A direction need not have length 1: the row with {0, 0, 2}
  // still expects 2.5, so distances are in world units and not in multiples of the direction.
  struct Case {
    const char* name;
    Vector3 direction;
    float maxDistance;
    uint32_t layers;
    bool triggers;
    const char* expected;  // null: no hit
    float distance;
  } const cases[] = {
      {"trigger first", Vec3::forward, kEndless, PhysicsWorld::kAllLayers, true, "trigger", 1.0f},
      {"triggers skipped", Vec3::forward, kEndless, PhysicsWorld::kAllLayers, false, "near", 2.5f},
      {"layer 3 only", Vec3::forward, kEndless, 1u << 3, true, "middle", 5.5f},
      {"layer 3 left out", {0, 0, 2}, 100, ~(1u << 3), false, "near", 2.5f},
      {"too short", Vec3::forward, 0.9f, PhysicsWorld::kAllLayers, true, nullptr, 0},
      {"the other way", Vec3::back, kEndless, PhysicsWorld::kAllLayers, true, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    const bool found = Physics::Raycast({0, 0, 0}, c.direction, c.maxDistance, hit, c.layers, c.triggers);
    ASSERT_EQ(found, c.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.transform()->gameObject().name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3);
    // The ray runs along +z from the origin, so the z of the hit point equals the distance.
    EXPECT_NEAR(hit.point.z, c.distance, 1e-3);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3);
  }

  RaycastHit hit;
  // From behind, the ball comes first: its surface is at z = 9.5, and 20 - 9.5 = 10.5.
  ASSERT_TRUE(Physics::Raycast({0, 0, 20}, Vec3::back, 100, hit));
  EXPECT_EQ(hit.rigidbody, far);
  EXPECT_EQ(hit.collider, far->GetComponent<SphereCollider>());
  EXPECT_NEAR(hit.distance, 10.5f, 1e-3);
}

TEST(Raycast, FindsABodyWhereItHasMovedTo) {
  Runtime rt;
  Rigidbody* ball = Ball("ball", {0, 0, 5});
  ball->useGravity = false;
  rt.StepFrames(3);
  // No step follows, so the old place must already be empty and the new one filled.
  ball->SetPosition({3, 0, 5});
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::forward, 100, hit));
  EXPECT_TRUE(Physics::Raycast({3, 0, 0}, Vec3::forward, 100, hit));
}

// A collider belongs to the nearest enabled body up its hierarchy, also after
// bodies come and go and parents change between queries and steps.
TEST(Raycast, NamesTheBodyAColliderBelongsToAsBodiesAndParentsChange) {
  Runtime rt;
  GameObject* box = StaticBox("box", {0, 0, 0}, {1, 1, 1});
  GameObject* holder = Place("holder", {0, 0, 0});
  Rigidbody* outer = holder->AddComponent<Rigidbody>();
  outer->useGravity = false;
  // The holder has no collider, so the ray can only meet the box, and the result tells which body
  // the box belongs to, or null for none.
  const auto bodyHit = [] {
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vec3::down, 100, hit));
    return hit.rigidbody.get();
  };
  EXPECT_EQ(bodyHit(), nullptr);
  StepPhysics(rt, 1);

  Rigidbody* own = box->AddComponent<Rigidbody>();
  own->useGravity = false;
  EXPECT_EQ(bodyHit(), own);
  StepPhysics(rt, 1);
  own->SetEnabled(false);
  EXPECT_EQ(bodyHit(), nullptr);
  StepPhysics(rt, 1);
  // The box's own body is disabled, so the holder's takes over. Once its own is enabled again, the
  // nearer one wins.
  box->transform().SetParent(&holder->transform());
  EXPECT_EQ(bodyHit(), outer);
  StepPhysics(rt, 1);
  own->SetEnabled(true);
  EXPECT_EQ(bodyHit(), own);
  StepPhysics(rt, 1);
  box->transform().SetParent(nullptr);
  own->SetEnabled(false);
  EXPECT_EQ(bodyHit(), nullptr);
}

}  // namespace
