// The moving obstacle as a level places it: the shipped template, a route of
// markers and the obstacle's settings given beside it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/motion/MovablePathHandler.h"

using namespace strikeline;

namespace {
const char* kPlacement = R"({
  "template": "Obstacles/MovingObstacle", "position": [0, 0, 10],
  "components": [ { "type": "MovingObstacle", "speed": 3, "pingPong": true } ],
  "children": [
    { "name": "A", "position": [-3, 0, 0], "components": [ { "type": "Point" } ] },
    { "name": "B", "position": [3, 0, 0], "components": [ { "type": "Point" } ] } ] })";

class MovingObstacleTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }
  // Placed as a level does, then copied into the scene.
  GameObject* Place() {
    GameObject* tmpl = Resources::BuildTemplate(nlohmann::json::parse(kPlacement), "test placement");
    EXPECT_NE(tmpl, nullptr);
    return tmpl ? Instantiate(*tmpl) : nullptr;
  }
  static Vector3 BodyPosition(GameObject* obstacle) { return obstacle->transform().Find("Body")->position(); }
};
}  // namespace

TEST_F(MovingObstacleTest, SweepsBackAndForthInPhysicsSteps) {
  Runtime rt;
  GameObject* obstacle = Place();
  ASSERT_NE(obstacle, nullptr);
  rt.StepFrames(2);  // started, then its first physics step
  EXPECT_NEAR(BodyPosition(obstacle).x, -3, 0.1f);
  rt.StepSeconds(2);  // 6 m: at the far end
  EXPECT_NEAR(BodyPosition(obstacle).x, 3, 0.15f);
  rt.StepSeconds(1);  // and on its way back
  EXPECT_NEAR(BodyPosition(obstacle).x, 0, 0.15f);
  EXPECT_NEAR(BodyPosition(obstacle).z, 10, 1e-4);
}

TEST_F(MovingObstacleTest, WhereItIsDoesNotDependOnTheFrameRate) {
  std::vector<Vector3> seen;
  for (float frame : {1.0f / 60, 1.0f / 25, 1.0f / 144}) {
    Runtime rt;
    GameObject* obstacle = Place();
    const int frames = static_cast<int>(std::lround(2.6 / frame));
    for (int i = 0; i < frames; ++i) rt.Step(frame);
    seen.push_back(BodyPosition(obstacle));
  }
  // The same number of physics steps within one step's rounding of 2.6 s.
  for (const Vector3& p : seen) EXPECT_NEAR(Vec3::Distance(p, seen[0]), 0, 3 * 0.02f + 1e-3f);
}

TEST_F(MovingObstacleTest, APinInItsWayIsPushed) {
  Runtime rt;
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition({0, -0.25f, 10});
  floor->AddComponent<BoxCollider>()->size = {20, 0.5f, 20};
  Place();
  auto* pinTemplate = Resources::Load<GameObject>("Pins/Pin");
  ASSERT_NE(pinTemplate, nullptr);
  GameObject* pin = Instantiate(*pinTemplate, {0, 0, 10}, Quat::identity);
  rt.StepSeconds(2);
  const Vector3 p = pin->transform().position();
  EXPECT_GT(std::fabs(p.x) + Vec3::Magnitude(Vec3::up - pin->transform().up()), 0.3f);
}
