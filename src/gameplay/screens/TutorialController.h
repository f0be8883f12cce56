// The pointing hand of the first level. Step n shows hand n (in slow motion)
// only when n is the saved next step and the tutorial is on; the hand goes
// when the player does the right thing or touches anywhere.
//
// Callers: the swing control shows step 1 when its pointer passes the middle
// and hides it when pressed; the character shows step 2 on entering the tap
// zone, step 3 on entering the release zone, and hides step 3 at the launch;
// the in-game view hides step 1 when it hides.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/AnyTouchRecognizer.h"
#include "framework/core/SingletonMono.h"

class TutorialController : public SingletonMono<TutorialController> {
  STRIKELINE_TYPE(TutorialController)
 public:
  std::vector<strikeline::Ref<strikeline::GameObject>> tutorialHands;  // step n uses entry n - 1
  float timeScaleIn = 0.1f;                                            // while a hand is shown
  float timeScaleOut = 1;                                              // after a hand is hidden
  strikeline::Ref<strikeline::GameObject> currentTutorial;
  std::shared_ptr<strikeline::AnyTouchRecognizer> touchRecognizer;
  int showingStep = 0;

  void OnTouch(strikeline::AnyTouchRecognizer& recognizer);
  void ShowTutorial(int step);
  void HideTutorial(int step);
  void HideTutorial() { HideTutorial(showingStep); }
  // Turns the tutorial off for good and writes the record.
  void SetTutorialDone();

  // With the tutorial on, listens to touches anywhere on the screen.
  void Awake() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<TutorialController>& t);

 private:
  void RemoveRecognizer();
};
