// The path cursor, the path handler and the route component.
#include <gtest/gtest.h>

#include <cstring>

#include "GameTypes.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "framework/motion/MovablePathConfig.h"
#include "framework/motion/MovablePathHandler.h"

using namespace strikeline;

namespace {
// Builds a route of three Point markers A, B and C in an L shape: two units along z, then two
// along x. The markers are children of route in that same order.
class MovablePathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    route = GameObject::Create("Route");
    const Vector3 places[] = {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}};
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      GameObject* g = GameObject::Create(names[i]);
      g->transform().SetParent(&route->transform(), false);
      g->transform().SetLocalPosition(places[i]);
      points.push_back(g->AddComponent<Point>());
    }
  }
  std::string Walk(MovablePath& path, int steps) {
    std::string out;
    // The result of NextPoint is used without a null check, so Walk needs a path that has points.
    for (int i = 0; i < steps; ++i) out += path.NextPoint()->gameObject().name();
    return out;
  }
  Runtime rt;
  GameObject* route = nullptr;
  std::vector<Point*> points;
};
}  // namespace

TEST_F(MovablePathTest, CursorWalksForwardLoopsAndPingPongs) {
  struct Case {
    bool loop, inverse;
    // Without loop the cursor stays on the last point, and with loop it wraps to A. With inverse
    // as well it turns round at the ends without repeating them: A B C B A B.
    const char* walk;
  } cases[] = {{false, false, "ABCCC"}, {true, false, "ABCABC"}, {true, true, "ABCBAB"}};
  for (const Case& c : cases) {
    MovablePath path(points);
    path.SetLoop(c.loop);
    path.SetInverse(c.inverse);
    EXPECT_EQ(Walk(path, static_cast<int>(std::strlen(c.walk))), c.walk) << c.loop << c.inverse;
  }
}

TEST_F(MovablePathTest, CopiesOwnTheirPointsAndReverseStartsOver) {
  MovablePath path(points);
  path.SetLoop(true);
  // Moves the cursor onto index 0, so the checks on the clone show that it copies the position as
  // well as the loop flag.
  path.NextPoint();
  MovablePath copy = path.Clone();
  copy.Append(points[0]);
  EXPECT_EQ(path.points.size(), 3u);
  EXPECT_EQ(copy.index, 0);
  EXPECT_TRUE(copy.Loop());
  // Reverse does not carry over the loop flag or the cursor, so the walk begins at C.
  MovablePath back = path.Reverse();
  EXPECT_FALSE(back.Loop());
  EXPECT_EQ(Walk(back, 3), "CBA");
  path.SetStartPoint(points[1]);
  EXPECT_EQ(path.index, 1);
  // A null start point puts the cursor at -1, before the first point. An empty path has no next
  // point and gives null.
  path.SetStartPoint(nullptr);
  EXPECT_EQ(path.index, -1);
  EXPECT_EQ(MovablePath().NextPoint(), nullptr);
}

TEST_F(MovablePathTest, RouteComponentBuildsALoopingPathOverActiveMarkers) {
  auto* config = route->AddComponent<MovablePathConfig>();
  config->round = false;
  // An inactive marker is left out, so the path has A and C. With round off it runs back and
  // forth, which needs loop and inverse together.
  points[1]->gameObject().SetActive(false);
  const MovablePath& path = config->ToMovablePath();
  EXPECT_EQ(path.points.size(), 2u);
  EXPECT_TRUE(path.Loop());
  EXPECT_TRUE(path.Inverse());
  EXPECT_EQ(&config->ToMovablePath(), &path);  // cached
}

TEST_F(MovablePathTest, HandlerReachesEachNodeAndTheEndOnce) {
  GameObject* mover = GameObject::Create("Mover");
  auto* handler = mover->AddComponent<MovablePathHandler>();
  handler->speed = 4;
  int nodes = 0, ends = 0;
  std::vector<Vector3> reached;
  handler->MoveWithPath(
      MovablePath(points), [&] { ++ends; },
      [&] {
        ++nodes;
        reached.push_back(mover->transform().position());
      });
  // The mover is placed on the first point at once, so A is not reported as reached: the two node
  // calls are for B and C.
  EXPECT_EQ(mover->transform().position(), points[0]->GetPosition());
  EXPECT_TRUE(handler->Moving());
  // The route is 4 units long and takes about 1 s at speed 4; the extra time shows that the end is
  // reported once.
  rt.StepSeconds(3);
  EXPECT_EQ(nodes, 2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(handler->HasTarget());
  ASSERT_EQ(reached.size(), 2u);
  // At speed 4 a step of 1/60 s covers about 0.067 units, so a point may count as reached up to
  // one step away from it.
  EXPECT_NEAR(Vec3::Distance(reached[0], {0, 0, 2}), 0, 0.07f);
  EXPECT_NEAR(Vec3::Distance(reached[1], {2, 0, 2}), 0, 0.07f);
}

TEST_F(MovablePathTest, RotableHandlerTurnsTowardsItsNextPoint) {
  GameObject* mover = GameObject::Create("Mover");
  auto* handler = mover->AddComponent<MovablePathHandler>();
  handler->rotable = true;
  handler->speed = 1;
  handler->MoveWithPath(MovablePath({points[1], points[2]}));
  ASSERT_NE(handler->RotateController(), nullptr);
  // The leg from B to C runs along positive x, which is a turn of 90 degrees about y. The wanted
  // angle is set before any frame runs.
  EXPECT_NEAR(handler->RotateController()->desiredRot, 90, 1e-3);
  // At speed 1 the mover is about halfway along the 2-unit leg, so the turn is checked while it is
  // still under way.
  rt.StepSeconds(1);
  EXPECT_NEAR(mover->transform().eulerAngles().y, 90, 0.5f);
}
