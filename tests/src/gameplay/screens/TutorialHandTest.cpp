// The first level's tutorial on a 540x960 screen: each step shows a pointing
// hand with its line of text, in the tutorial's slow motion, the hand moving
// at real-time pace: step 1 on the swing control, step 2 with its fingertip on
// the tap zone, step 3 on the release zone.
#include <gtest/gtest.h>

#include <string>

#include "GameTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/ui/ViewManager.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SwingController.h"
#include "gameplay/TapZone.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/PointingHand.h"
#include "gameplay/screens/TutorialController.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {
// Takes one snapshot of a tutorial step at a time and compares it with where the matching control
// or zone lies on the screen. Look reads the step the controller currently shows and then runs
// frames itself to measure movement, so a call also advances the game. Step 1 is reached by
// letting the scene play, while steps 2 and 3 are forced through the save data and ShowTutorial.
struct Seen {
  std::string line;
  Rect hand{};
  Vector2 fingertip{0, 0};
  float timeScale = 1;
  float travelled = 0;  // px the fingertip moved over 0.2 s of real time
};

Seen Look(Runtime& rt, TutorialController& tutorial) {
  Seen s;
  GameObject* step = tutorial.currentTutorial.get();
  // With no step showing, the default Seen has an empty line, so the text checks fail instead of a
  // null being dereferenced.
  if (!step) return s;
  if (const Text* text = step->GetComponentInChildren<Text>()) s.line = text->text;
  const RectTransform* hand = step->GetComponent<PointingHand>()->hand.get();
  s.hand = hand->GetWorldRect();
  // The fingertip is taken as the middle of the rect's yMax edge, read before the loop below moves
  // the hand.
  s.fingertip = {s.hand.center().x, s.hand.yMax()};
  s.timeScale = Time::timeScale();
  const float before = hand->worldPivot().y;
  // Keeps the largest distance from the start, not the last one, because a hand that taps back and
  // forth may end near where it began.
  float most = 0;
  for (int i = 0; i < 12; ++i) {
    rt.StepFrames(1);
    most = std::max(most, std::abs(hand->worldPivot().y - before));
  }
  s.travelled = most;
  return s;
}

Vector2 OnScreen(const Component& zone) {
  const Vector3 p = Camera::main()->WorldToScreenPoint(zone.transform().position());
  return {p.x, p.y};
}
}  // namespace

TEST(TutorialHandTest, EachStepPointsAHandWithItsLineInSlowMotion) {
  // Declared before the runtime, so it is destroyed after it.
  test::TempDataDir data;
  Runtime rt;
  RegisterGameTypes();
  Camera::SetScreenSize(540, 960);
  UserSaveData::Ins()->level = 1;
  ASSERT_TRUE(Resources::LoadSceneInto("Game"));
  rt.StepFrames(2);
  ViewManager::Ins()->Show("Ingame");
  TutorialController* tutorial = TutorialController::Ins();
  ASSERT_NE(tutorial, nullptr);
  // The wait is bounded: after 1200 frames the assertion below fails rather than the test hanging.
  for (int i = 0; i < 1200 && tutorial->showingStep != 1; ++i) rt.StepFrames(1);
  ASSERT_EQ(tutorial->showingStep, 1) << "the swing pointer passing the middle shows step 1";
  rt.StepFrames(2);

  const Seen swing = Look(rt, *tutorial);
  const Rect control = FindObjectOfType<SwingController>()->GetComponent<RectTransform>()->GetWorldRect();
  EXPECT_EQ(swing.line, "TAP WHEN THE ARROW POINTS AHEAD");
  EXPECT_TRUE(control.Contains(swing.fingertip)) << "on the swing control";
  EXPECT_FLOAT_EQ(swing.timeScale, tutorial->timeScaleIn);
  EXPECT_GT(swing.travelled, 8) << "the hand taps at real-time pace in the slow motion";

  // Both zones are projected here once, before steps 2 and 3 are shown.
  const struct {
    int step;
    const char* line;
    Vector2 zone;
  } zones[] = {{2, "TOUCH AND HOLD", OnScreen(*FindObjectOfType<TapZone>())},
               {3, "LET GO!", OnScreen(*FindObjectOfType<ReleaseZone>())}};
  for (const auto& z : zones) {
    SCOPED_TRACE(z.line);
    tutorial->HideTutorial();
    UserSaveData::Ins()->haveTutorial = true;
    UserSaveData::Ins()->tutorialStep = z.step;
    tutorial->ShowTutorial(z.step);
    rt.StepFrames(1);
    const Seen seen = Look(rt, *tutorial);
    EXPECT_EQ(seen.line, z.line);
    EXPECT_NEAR(seen.fingertip.x, z.zone.x, 2) << "the fingertip on the zone";
    EXPECT_LE(seen.fingertip.y, z.zone.y + 1);
    // With a zone at y 300, a fingertip from 260 to 301 passes.
    EXPECT_GE(seen.fingertip.y, z.zone.y - 40) << "at most its travel below the zone";
    EXPECT_FLOAT_EQ(seen.timeScale, tutorial->timeScaleIn);
    EXPECT_GT(seen.travelled, 5);
  }
}
