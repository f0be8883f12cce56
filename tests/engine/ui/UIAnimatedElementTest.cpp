/*
 * Steps a Runtime through the showing and hiding of a UI element and checks its state, its group's
 * alpha, its interaction lock and whether its object is active. The start state is settled at the
 * first frame, so what is set or called before then decides it. The later tests stop partway
 * through a 0.3 s fade to look at the states in between.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIAnimatedElement.h"

using namespace strikeline;

namespace {
// The fields are set after the component is added, which works because startHidden is not acted on
// before the first frame.
UIAnimatedElement* Element(bool startHidden) {
  auto* g = GameObject::Create("panel");
  auto* e = g->AddComponent<UIAnimatedElement>();
  e->startHidden = startHidden;
  e->showDuration = 0.3f;
  e->hideDuration = 0.3f;
  return e;
}
}  // namespace

TEST(UIAnimatedElementTest, StartHiddenHidesAtTheFirstFrameUnlessClearedOrCommanded) {
  Runtime rt;
  UIAnimatedElement* hidden = Element(true);
  UIAnimatedElement* cleared = Element(true);
  cleared->startHidden = false;
  UIAnimatedElement* shown = Element(true);
  // A command given before the first frame wins over startHidden, which is still true here.
  shown->Show(true);
  rt.StepFrames(1);
  EXPECT_TRUE(hidden->isHidden());
  EXPECT_FALSE(hidden->gameObject().activeSelf());
  EXPECT_TRUE(cleared->isVisible());
  EXPECT_TRUE(shown->isVisible());
}

TEST(UIAnimatedElementTest, AnimatedHideLocksAtOnceAndDeactivatesAtTheEndEvenWhenTheGameIsPaused) {
  Runtime rt;
  UIAnimatedElement* e = Element(false);
  rt.StepFrames(1);
  int hidden = 0;
  e->onHidden += [&] { ++hidden; };
  // With game time stopped, the fade can only move on if it runs on real time.
  Time::SetTimeScale(0);
  e->Hide();
  EXPECT_EQ(e->visibility(), UIAnimatedElement::Visibility::Hiding);
  // Input is shut off by the call itself, while the element is still fully drawn.
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(e->gameObject()));
  // Halfway through the 0.3 s fade; the next 0.2 s goes past its end.
  rt.StepSeconds(0.15);
  EXPECT_GT(e->group().alpha, 0);
  EXPECT_LT(e->group().alpha, 1);
  rt.StepSeconds(0.2);
  EXPECT_TRUE(e->isHidden());
  EXPECT_FALSE(e->gameObject().activeSelf());
  EXPECT_EQ(hidden, 1);

  // The object is inactive by now, so Show has to activate it before the fade can be seen.
  e->Show();
  EXPECT_TRUE(e->gameObject().activeSelf());
  EXPECT_EQ(e->visibility(), UIAnimatedElement::Visibility::Showing);
  rt.StepSeconds(0.35);
  EXPECT_EQ(e->visibility(), UIAnimatedElement::Visibility::Visible);
  EXPECT_FLOAT_EQ(e->group().alpha, 1);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(e->gameObject()));
}

TEST(UIAnimatedElementTest, ShowingWhileHidingTurnsBackWithoutDeactivating) {
  Runtime rt;
  UIAnimatedElement* e = Element(false);
  e->Hide();
  rt.StepSeconds(0.1);
  e->Show();
  // Long enough for the interrupted hide to have ended as well: had it gone on, the object would
  // now be inactive.
  rt.StepSeconds(0.5);
  EXPECT_TRUE(e->gameObject().activeSelf());
  EXPECT_EQ(e->visibility(), UIAnimatedElement::Visibility::Visible);
}
