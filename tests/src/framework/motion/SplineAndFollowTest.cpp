// The spline and its controller, the position listener, the follow rig and
// the rotate and billboard helpers.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "framework/motion/CameraController.h"
#include "framework/motion/CameraFacingBillboard.h"
#include "framework/motion/CatmullRomSplineController.h"
#include "framework/motion/PositionChangeListener.h"

using namespace strikeline;

namespace {
// The test framework builds a new fixture for each test, so rt is a fresh Runtime whose clock and
// objects do not carry over from the test before.
class SplineAndFollowTest : public ::testing::Test {
 protected:
  // Returns a spline with exactly `points` control points. The root counts as the first, so the
  // loop starts at 1 and adds only points - 1 children. Spline(5, ...) gives the root at the
  // origin and P1 to P4 at (1,0,1), (0,0,2), (1,0,3) and (0,0,4), a zigzag along z.
  CatmullRomSpline* Spline(int points, bool looping) {
    GameObject* root = GameObject::Create("Spline");
    for (int i = 1; i < points; ++i) {
      GameObject* p = GameObject::Create("P" + std::to_string(i));
      p->transform().SetParent(&root->transform(), false);
      p->transform().SetLocalPosition({float(i % 2), 0, float(i)});
    }
    auto* s = root->AddComponent<CatmullRomSpline>();
    s->isLooping = looping;
    return s;
  }
  Runtime rt;
};
}  // namespace

// A Catmull-Rom segment needs one point before its start and two after it. With 5 open points,
// index 0 has nothing before it, 3 lacks the second point after it and 4 has none after it, so
// they yield the "none" position.
TEST_F(SplineAndFollowTest, OpenSplineHasNoFirstOrLastTwoSegments) {
  CatmullRomSpline* s = Spline(5, false);
  EXPECT_EQ(s->ControlPoints().size(), 5u);
  EXPECT_EQ(s->MaxStep(), 5);
  for (int idx : {0, 3, 4}) EXPECT_TRUE(CatmullRomSpline::IsNone(s->GetPosition(idx, 0.5f))) << idx;
  EXPECT_FALSE(CatmullRomSpline::IsNone(s->GetPosition(1, 0.5f)));
  // The curve passes through its control points, so the ends of segment 1 are exactly points 1 and
  // 2.
  EXPECT_EQ(s->GetPosition(1, 0), s->ControlPoints()[1]->position());
  EXPECT_EQ(s->GetPosition(1, 1), s->ControlPoints()[2]->position());
  EXPECT_EQ(s->GetNextIdx(4), -1);
  // The flag is read at call time: the same spline object answers -1 before the change and wraps
  // to 0 after it.
  s->isLooping = true;
  EXPECT_EQ(s->GetNextIdx(4), 0);

  GameObject* mover = GameObject::Create("Mover");
  // The object stays inactive while the component is added, so that the spline is already assigned
  // when the controller first becomes active.
  mover->SetActive(false);
  auto* c = mover->AddComponent<CatmullRomSplineController>();
  c->catmullRomSpline = Spline(5, false);
  mover->SetActive(true);
  EXPECT_FALSE(c->HasTarget());
  rt.StepSeconds(1);
  EXPECT_EQ(mover->transform().position(), Vector3(0, 0, 0));
}

TEST_F(SplineAndFollowTest, ControllerVisitsFiveTargetsPerSegment) {
  CatmullRomSpline* s = Spline(4, true);
  GameObject* mover = GameObject::Create("Mover");
  mover->SetActive(false);
  auto* c = mover->AddComponent<CatmullRomSplineController>();
  c->catmullRomSpline = s;
  c->smoothTime = 0.05f;
  mover->SetActive(true);
  // The first pair is read right after activation, before a frame has run, so the expected list
  // also fixes the starting target at step 1 and not 0.
  std::vector<std::pair<int, int>> visited{{c->idx, c->step}};
  // The frame cap ends the loop if the controller stalls; the shorter list then fails the
  // comparison instead of hanging the run.
  for (int frame = 0; frame < 2000 && visited.size() < 8; ++frame) {
    rt.StepFrames(1);
    // A pair is stored only when it changes, so a target approached over many frames appears once,
    // while a target skipped within a frame shows up as a gap.
    if (visited.back() != std::make_pair(c->idx, c->step)) visited.emplace_back(c->idx, c->step);
  }
  // The step runs up to 5, the value of MaxStep, before idx moves on and the step returns to 0.
  const std::vector<std::pair<int, int>> expected{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2}};
  EXPECT_EQ(visited, expected);
}

TEST_F(SplineAndFollowTest, ListenerReportsTheFirstFrameThenOnlyMoves) {
  GameObject* g = GameObject::Create("Watched");
  auto* l = g->AddComponent<PositionChangeListener>();
  int reports = 0;
  l->OnChanged = [&] { ++reports; };
  rt.StepFrames(1);
  EXPECT_EQ(reports, 1);
  rt.StepFrames(3);
  EXPECT_EQ(reports, 1);
  // One move followed by three frames must add a single report, which shows that the listener
  // updates its remembered position when it reports.
  g->transform().SetPosition({0, 0, 1});
  rt.StepFrames(3);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(l->LastPosition(), Vector3(0, 0, 1));
}

TEST_F(SplineAndFollowTest, FollowRigClampsToBoundsAndLooksAtItsTarget) {
  GameObject* followed = GameObject::Create("Followed");
  GameObject* rig = GameObject::Create("Rig");
  GameObject* cam = GameObject::Create("Camera");
  cam->transform().SetParent(&rig->transform(), false);
  cam->AddComponent<Camera>();
  GameObject* offset = GameObject::Create("Offset");
  offset->transform().SetLocalPosition({0, 2, -4});
  auto* c = rig->AddComponent<CameraController>();
  c->target = &followed->transform();
  c->lookAt = &followed->transform();
  c->offsetControl = &offset->transform();
  c->minBound = {-1, 0, -100};
  c->maxBound = {1, 0, 100};
  c->useBoundY = false;
  followed->transform().SetPosition({5, 1, 10});
  rt.StepSeconds(0.5);
  // Target (5,1,10) plus offset (0,2,-4) is (5,3,6). Bound x cuts 5 to 1, z 6 lies inside its
  // range, and y keeps 3 although maxBound.y is 0, because useBoundY is off.
  EXPECT_NEAR(Vec3::Distance(rig->transform().position(), {1, 3, 6}), 0, 1e-3);
  const Vector3 toTarget = Vec3::Normalized(followed->transform().position() - cam->transform().position());
  // Both vectors have length one, so a dot product of 1 means that the child camera points
  // straight at the target.
  EXPECT_NEAR(glm::dot(cam->transform().forward(), toTarget), 1, 1e-4);

  // The arguments are offset, duration and delay. After 0.4 s the 0.5 s delay still holds the old
  // offset; after 1.7 s the whole 1.5 s has passed.
  c->LerpOffset({0, 4, -4}, 1, 0.5f);
  rt.StepSeconds(0.4);
  EXPECT_EQ(c->CurrentOffset(), Vector3(0, 2, -4));
  rt.StepSeconds(1.3);
  EXPECT_NEAR(Vec3::Distance(c->CurrentOffset(), {0, 4, -4}), 0, 1e-4);
  // A zero duration sets the offset within the call, and the delay of 5 is not waited for.
  c->LerpOffset({0, 1, -1}, 0, 5);
  EXPECT_EQ(c->CurrentOffset(), Vector3(0, 1, -1));
}

TEST_F(SplineAndFollowTest, RigFollowsOnlyInItsUpdateSlot) {
  GameObject* followed = GameObject::Create("Followed");
  followed->transform().SetPosition({0, 0, 3});
  GameObject* rig = GameObject::Create("Rig");
  auto* c = rig->AddComponent<CameraController>();
  c->target = &followed->transform();
  c->useBoundX = c->useBoundY = c->useBoundZ = false;
  c->smoothType = SmoothType::SmoothLerp;
  // With so high a rate the rig lands exactly on its target within 0.2 s, so a rig still at the
  // origin means that the follow step did not run at all.
  c->smooth = 1000;
  c->updateType = 3;
  rt.StepSeconds(0.2);
  EXPECT_EQ(rig->transform().position(), Vector3(0, 0, 0));
  c->updateType = 2;
  rt.StepSeconds(0.2);
  EXPECT_EQ(rig->transform().position(), Vector3(0, 0, 3));
}

TEST_F(SplineAndFollowTest, RigAnimationIsTheAnimatorOnTheRigsOwnObject) {
  GameObject* rig = GameObject::Create("Rig");
  auto* c = rig->AddComponent<CameraController>();
  GameObject* child = GameObject::Create("Child");
  child->transform().SetParent(&rig->transform(), false);
  child->AddComponent<Animator>();
  EXPECT_EQ(c->Animation(), nullptr) << "a child's animator is not the rig's";
  auto* own = rig->AddComponent<Animator>();
  EXPECT_EQ(c->Animation(), own) << "looked up again while there was none";
  // The animator is gone when this call returns, with no frame in between, so the rig must notice
  // that the one it found earlier no longer exists.
  DestroyImmediate(own);
  EXPECT_EQ(c->Animation(), nullptr);
}

TEST_F(SplineAndFollowTest, BillboardShowsTheSameFaceToTheCamera) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<Camera>();
  // The sign stands off the camera's axis. Turning it towards the camera's position would give
  // another angle, so the match below holds only if it takes over the camera's rotation.
  cam->transform().SetRotation(Quat::Euler(20, 30, 0));
  GameObject* g = GameObject::Create("Sign");
  g->transform().SetPosition({4, 0, 9});
  g->AddComponent<CameraFacingBillboard>();
  rt.StepFrames(1);
  EXPECT_NEAR(Quat::Angle(g->transform().rotation(), cam->transform().rotation()), 0, 0.1f);
}
