// RectTransormExt placements, the jump waypoints and tween, FPSDisplay's label.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "framework/util/DOTweenExt.h"
#include "framework/util/FPSDisplay.h"
#include "framework/util/RectTransormExt.h"

using namespace strikeline;

TEST(RectTransormExtTest, NinePlacementsSetPivotAndAnchorsToTheirPoint) {
  Runtime rt;
  using Place = void (*)(RectTransform&, Vector2, Vector2);
  // The nine functions share one signature, rect, size and position, so a table of function
  // pointers can run them through the same checks. Points are fractions of the parent with y
  // upwards, hence 1 for the top row.
  const struct {
    Place place;
    Vector2 point;
  } cases[] = {{RectTransormExt::TopLeft, {0, 1}},         {RectTransormExt::TopCenter, {0.5f, 1}},
               {RectTransormExt::TopRight, {1, 1}},        {RectTransormExt::MidLeft, {0, 0.5f}},
               {RectTransormExt::MidCenter, {0.5f, 0.5f}}, {RectTransormExt::MidRight, {1, 0.5f}},
               {RectTransormExt::BottomLeft, {0, 0}},      {RectTransormExt::BottomCenter, {0.5f, 0}},
               {RectTransormExt::BottomRight, {1, 0}}};
  for (const auto& c : cases) {
    auto* r = GameObject::Create("r")->AddComponent<RectTransform>();
    r->sizeDelta = {10, 20};
    r->anchoredPosition = {3, 4};
    // A zero size or position means "keep the present value", so this call may change only the
    // pivot and the anchors.
    c.place(*r, {0, 0}, {0, 0});
    EXPECT_EQ(r->pivot, c.point);
    EXPECT_EQ(r->anchorMin, c.point);
    EXPECT_EQ(r->anchorMax, c.point);
    EXPECT_EQ(r->sizeDelta, Vector2(10, 20));  // zero leaves them
    EXPECT_EQ(r->anchoredPosition, Vector2(3, 4));
    c.place(*r, {50, 60}, {-5, 7});
    // Both anchors lie on one point, so the parent adds nothing and the size is exactly the one
    // passed in.
    EXPECT_EQ(r->size(), Vector2(50, 60));
    EXPECT_EQ(r->anchoredPosition, Vector2(-5, 7));
  }
  auto* r = GameObject::Create("fit")->AddComponent<RectTransform>();
  RectTransormExt::FitParent(*r);
  EXPECT_EQ(r->anchorMin, Vector2(0, 0));
  EXPECT_EQ(r->anchorMax, Vector2(1, 1));
  // With the anchors on the parent's corners, sizeDelta is the difference from the parent's size,
  // so zero fills it exactly.
  EXPECT_EQ(r->sizeDelta, Vector2(0, 0));
}

TEST(DOTweenExtTest, JumpWaypointsOfTheThreeForms) {
  const Vector3 a{0, 0, 0}, b{6, 0, 3};
  // A number lifts the midpoint (3,0,1.5) straight up, here by 2. One vector is added to that
  // midpoint, giving (4,1,1.5). Two vectors are added to the points at one and two thirds, (2,0,1)
  // and (4,0,2).
  EXPECT_EQ(DOTweenExt::JumpWaypoints(a, b, 2.0f), (std::vector<Vector3>{a, {3, 2, 1.5f}, b}));
  EXPECT_EQ(DOTweenExt::JumpWaypoints(a, b, Vector3(1, 1, 0)), (std::vector<Vector3>{a, {4, 1, 1.5f}, b}));
  EXPECT_EQ(DOTweenExt::JumpWaypoints(a, b, Vector3(0, 1, 0), Vector3(0, 2, 0)),
            (std::vector<Vector3>{a, {2, 1, 1}, {4, 2, 2}, b}));
}

TEST(DOTweenExtTest, AJumpRisesThroughItsMidpointAndLandsOnTarget) {
  Runtime rt;
  GameObject* g = GameObject::Create("gem");
  float highest = 0;
  // The peak is sampled once per update, and a frame need not fall exactly on the midpoint, so the
  // height is compared with a tolerance of 0.1.
  DOTweenExt::DOJump3D(g->transform(), {4, 0, 0}, 3.0f, 1.0f)->SetEase(Ease::Linear)->OnUpdate([&] {
    highest = std::max(highest, g->transform().position().y);
  });
  rt.StepSeconds(1.2);
  EXPECT_NEAR(Vec3::Distance(g->transform().position(), {4, 0, 0}), 0, 1e-4);
  EXPECT_NEAR(highest, 3, 0.1f);
}

TEST(FPSDisplayTest, SmoothsTheFrameTimeOnlyWhileTheLogIsOn) {
  RegisterGameTypes();
  Runtime rt;
  auto* d = GameObject::Create("fps")->AddComponent<FPSDisplay>();
  EXPECT_FALSE(d->enabled());  // cheats are off in the shipped constants
  d->SetEnabled(true);
  // The log switch is global and outlives this test, so its state is saved here and put back at
  // the end.
  const bool wasOn = Log::enabled();
  Log::SetEnabled(false);
  // The component is enabled but the log is off, so these frames must leave the smoothed time at
  // zero and no display registered as shown.
  rt.StepFrames(10);
  EXPECT_EQ(d->deltaTime, 0);
  EXPECT_EQ(FPSDisplay::Shown(), nullptr);
  Log::SetEnabled(true);
  // Smoothing starts from 0 and closes in on the real frame time bit by bit, so it needs many
  // frames to come within 1e-4 of 1/60 s. That is 16.67 ms, printed as 16.7.
  rt.StepFrames(200);
  EXPECT_NEAR(d->deltaTime, 1.0f / 60, 1e-4);
  EXPECT_EQ(d->Label(), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::Shown(), d);
  EXPECT_EQ(FPSDisplay::LabelHeight(960), 19);
  // Its own label, across the top of the screen in whole pixels.
  ASSERT_NE(d->OverlayLabel(), nullptr);
  EXPECT_EQ(d->OverlayLabel()->text, d->Label());
  EXPECT_EQ(d->OverlayLabel()->fontSize, FPSDisplay::LabelHeight(Camera::screenHeight()));
  EXPECT_TRUE(d->OverlayLabel()->gameObject().activeInHierarchy());
  Log::SetEnabled(false);
  // One frame is enough for the component to see the switch and hide its label.
  rt.StepFrames(1);
  EXPECT_FALSE(d->OverlayLabel()->gameObject().activeInHierarchy());
  Log::SetEnabled(wasOn);
}
