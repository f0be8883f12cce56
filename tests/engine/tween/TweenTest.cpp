/*
 * Moves tweens forward in two ways and checks the values they write. Calling Advance on the
 * returned tween pushes that one tween by a number of seconds, which gives exact figures; stepping
 * the Runtime moves the running tweens through its frames, which also brings in the time scale and
 * object destruction. The setters and callbacks capture locals by reference, so those locals have
 * to outlive the last step. The ease functions are plain calls and are tested first, without a
 * Runtime.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace strikeline;

TEST(EaseTest, CurvesMeetTheirEndsAndTheirMidpoints) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // Halfway values follow from the formulas: InQuad gives 0.5 * 0.5 = 0.25, OutQuad mirrors it to
  // 0.75, and InCubic gives 0.125. Unset has to behave like OutQuad.
  const Case cases[] = {{Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},   {Ease::OutQuad, 0.75f},
                        {Ease::Unset, 0.75f},     {Ease::InOutQuad, 0.5f}, {Ease::InCubic, 0.125f},
                        {Ease::OutCubic, 0.875f}, {Ease::InOutSine, 0.5f}, {Ease::InOutExpo, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(EaseValue(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(EaseValue(c.ease, 1), 1);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-5);
  }
  // Walks the enum by number, so a curve numbered above 31 is not covered until this bound is
  // raised. The ends are compared more loosely here than in the table above.
  for (int e = 1; e <= 31; ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0), 0, 1e-4);
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1), 1, 1e-4);
  }
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1) << "back curves overshoot";
}

TEST(TweenTest, DefaultEaseIsOutQuadAndCompletionFiresOnceAtTheEnd) {
  Runtime rt;
  float value = -1;
  int completions = 0;
  auto t = Tweens::Float(0, 10, 1, [&](float v) { value = v; })->OnComplete([&] { ++completions; });
  // Half of the duration on OutQuad is 0.75 of the way, so 0 to 10 reads 7.5. A linear default
  // would read 5.
  t->Advance(0.5f);
  EXPECT_NEAR(value, 7.5f, 1e-4);
  // This makes 1.1 s on a 1 s tween: the value has to stop at 10 and not run past it.
  t->Advance(0.6f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t->isActive());
  // The handle can still be advanced after the tween has ended, and doing so must not complete it
  // again.
  t->Advance(1);
  EXPECT_EQ(completions, 1);
}

TEST(TweenTest, YoyoLoopsRunBackwardsEveryOtherLoopAndEndWhereTheLastLoopEnds) {
  Runtime rt;
  float value = -1;
  int steps = 0, completions = 0;
  auto t = Tweens::Float(0, 1, 1, [&](float v) { value = v; })
               ->SetEase(Ease::Linear)
               ->SetLoops(2, LoopType::Yoyo)
               ->OnStepComplete([&] { ++steps; })
               ->OnComplete([&] { ++completions; });
  struct Probe {
    float advance;
    float expected;
  };
  // The advances add up to 0.25, 1.25 and 1.75 s. At 1.25 s the second loop is a quarter done and
  // runs backwards, so the value is 1 - 0.25 = 0.75; at 1.75 s it is 0.25.
  for (const Probe& p : {Probe{0.25f, 0.25f}, Probe{1.0f, 0.75f}, Probe{0.5f, 0.25f}}) {
    t->Advance(p.advance);
    EXPECT_NEAR(value, p.expected, 1e-5);
  }
  EXPECT_EQ(steps, 1);
  t->Advance(1);
  EXPECT_FLOAT_EQ(value, 0) << "an even number of yoyo loops ends at the start";
  // The last loop counts as a step as well as completing the tween.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completions, 1);
}

TEST(TweenTest, IncrementalLoopsContinueFromTheLastEnd) {
  Runtime rt;
  float value = 0;
  auto t =
      Tweens::Float(0, 2, 1, [&](float v) { value = v; })->SetEase(Ease::Linear)->SetLoops(3, LoopType::Incremental);
  // One whole loop ends at 2 and half of the next adds 1, giving 3. Completing by Kill then has to
  // count all three loops: 3 * 2 = 6.
  t->Advance(1.5f);
  EXPECT_NEAR(value, 3, 1e-5);
  t->Kill(true);
  EXPECT_NEAR(value, 6, 1e-5);
}

TEST(TweenTest, KillWithCompleteJumpsToTheEndAndWithoutLeavesTheValue) {
  Runtime rt;
  struct Case {
    bool complete;
    int loops;
    float expected;
    int completions;
  };
  // A quarter of the way to 4 is 1, which is what stays when the tween is killed without
  // completing. Three yoyo loops end at the far side, 4, and a loop count of -1 also has to land
  // on 4 and complete once.
  for (const Case c : {Case{true, 1, 4, 1}, Case{false, 1, 1, 0}, Case{true, -1, 4, 1}, Case{true, 3, 4, 1}}) {
    float value = 0;
    int completions = 0, kills = 0;
    auto t = Tweens::Float(0, 4, 1, [&](float v) { value = v; })
                 ->SetEase(Ease::Linear)
                 ->SetLoops(c.loops, LoopType::Yoyo)
                 ->OnComplete([&] { ++completions; })
                 ->OnKill([&] { ++kills; });
    t->Advance(0.25f);
    t->Kill(c.complete);
    EXPECT_FLOAT_EQ(value, c.expected) << c.complete << " " << c.loops;
    EXPECT_EQ(completions, c.completions);
    // The kill callback runs whether or not the tween was completed first.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t->isActive());
  }
}

TEST(TweenTest, ScaledTweensFreezeAtTimeScaleZeroRealTimeOnesGoOn) {
  Runtime rt;
  float scaled = 0, real = 0;
  Tweens::Float(0, 1, 0.5f, [&](float v) { scaled = v; });
  // SetUpdate(true) puts this tween on real time. Neither handle is kept here, so the Runtime
  // alone keeps both tweens going.
  Tweens::Float(0, 1, 0.5f, [&](float v) { real = v; })->SetUpdate(true);
  Time::SetTimeScale(0);
  rt.StepSeconds(1);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(real, 1);
  Time::SetTimeScale(1);
  rt.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(scaled, 1);
}

TEST(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadAfterIt) {
  Runtime rt;
  float value = 5;
  // The getter runs when the delay is over, not when the tween is made. From 6 to 10, half of the
  // way is 8; a start value read at creation would give 7.5.
  auto t =
      Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10, 1)->SetDelay(1)->SetEase(Ease::Linear);
  value = 6;  // changed before the tween starts
  t->Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 6);
  t->Advance(1.0f);  // 0.5 s past the delay
  EXPECT_NEAR(value, 8, 1e-5);
}

TEST(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
  Runtime rt;
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  // The two steps stop 0.05 s short of the delay and 0.05 s past it, which leaves room for the
  // call to land on a frame.
  rt.StepSeconds(0.45);
  EXPECT_EQ(calls, 0);
  rt.StepSeconds(0.1);
  EXPECT_EQ(calls, 1);
  rt.StepSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST(TweenTest, DestroyingTheTargetStopsItsTweensWithoutCompleting) {
  Runtime rt;
  auto* g = GameObject::Create("moving");
  bool completed = false;
  auto t = Tweens::LocalMove(g->transform(), Vector3(10, 0, 0), 1)->OnComplete([&] { completed = true; });
  rt.StepSeconds(0.2);
  // The tween must let go of the destroyed transform by itself. The handle stays usable, and shows
  // an ended tween whose completion callback never ran.
  Destroy(g);
  rt.StepSeconds(1);
  EXPECT_FALSE(t->isActive());
  EXPECT_FALSE(completed);
}

TEST(TweenTest, FastRotationTakesTheShortWayAcrossZero) {
  Runtime rt;
  auto* g = GameObject::Create("pointer");
  g->transform().SetLocalEulerAngles(Vector3(0, 0, 60));
  auto t = Tweens::LocalRotate(g->transform(), Vector3(0, 0, -60), 1)->SetEase(Ease::Linear);
  // From 60 down to -60 through zero is 120 degrees, the other way round is 240. Halfway has to be
  // 0; the long way would pass 180.
  t->Advance(0.5f);
  // Rounding can leave the angle just below zero, which reads back as almost 360, so both sides
  // are accepted.
  const float z = g->transform().localEulerAngles().z;
  EXPECT_TRUE(z < 1e-3f || z > 360 - 1e-3f) << z;
  t->Advance(0.5f);
  EXPECT_NEAR(g->transform().localEulerAngles().z, 300, 1e-3);
}

TEST(TweenTest, PathVisitsItsWaypointsInOrder) {
  Runtime rt;
  auto* g = GameObject::Create("jumper");
  auto t =
      Tweens::Path(g->transform(), {Vector3(0, 0, 10), Vector3(10, 0, 10)}, 2, PathType::Linear)->SetEase(Ease::Linear);
  t->Advance(1);
  EXPECT_NEAR(Vec3::Distance(g->transform().position(), Vector3(0, 0, 10)), 0, 1e-3);
  t->Advance(1);
  EXPECT_NEAR(Vec3::Distance(g->transform().position(), Vector3(10, 0, 10)), 0, 1e-3);
}

TEST(UiTweensTest, FadesAndAnchoredMovesDriveTheirWidgets) {
  Runtime rt;
  auto* g = GameObject::Create("shine");
  auto* image = g->AddComponent<Image>();
  auto* rect = g->AddComponent<RectTransform>();
  rect->anchoredPosition = {-50, 7};
  UiTweens::Fade(*image, 0.5f, 1)->SetEase(Ease::Linear);
  auto move = UiTweens::AnchorPosX(*rect, 50, 0.5f)->SetEase(Ease::Linear);
  rt.StepSeconds(0.25);
  // The fade has done a quarter of its second: 1 - 0.25 * 0.5 = 0.875. The move has done half of
  // its 0.5 s, from -50 to 50, so x is near 0. The tolerances allow for whole frames.
  EXPECT_NEAR(image->color.a, 0.875f, 0.01f);
  EXPECT_NEAR(rect->anchoredPosition.x, 0, 1);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 7);
  rt.StepSeconds(1);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 50);
  // Kill by target returns how many tweens it stopped, so a finished tween that was still
  // registered would show up here.
  EXPECT_EQ(Tweens::Kill(image), 0) << "finished tweens are gone";
}
