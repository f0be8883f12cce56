/*
 * Shows one tutorial hand at a time and slows the game while it is up. ShowTutorial checks the
 * saved progress, makes the hand and sets the slow time scale; HideTutorial, called by step or
 * from a touch, removes it and sets the normal one. Both work on currentTutorial and showingStep.
 */
#include "gameplay/screens/TutorialController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/input/GestureKit.h"
#include "engine/render/Camera.h"
#include "gameplay/UserSaveData.h"

using namespace strikeline;

void TutorialController::Awake() {
  UserSaveData* save = UserSaveData::Ins();
  if (!save || !save->haveTutorial) return;
  GestureKit& kit = GestureKit::Get();
  const Rect screen{0, 0, static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())};
  touchRecognizer = std::make_shared<AnyTouchRecognizer>(kit.Scaled(screen));
  touchRecognizer->onEnteredEvent = [this](AnyTouchRecognizer& r) { OnTouch(r); };
  kit.AddRecognizer(touchRecognizer);
}

void TutorialController::OnDestroy() {
  // The recognizer's callback holds a bare this, so it must be unhooked before the object goes.
  RemoveRecognizer();
  SingletonMono<TutorialController>::OnDestroy();
}

void TutorialController::RemoveRecognizer() {
  if (!touchRecognizer) return;
  // During shutdown there may be no current runtime to hold the kit; then only the reference is
  // dropped.
  if (Runtime::HasCurrent()) GestureKit::Get().RemoveRecognizer(touchRecognizer.get());
  touchRecognizer.reset();
}

void TutorialController::OnTouch(AnyTouchRecognizer&) { HideTutorial(showingStep); }

void TutorialController::ShowTutorial(int step) {
  UserSaveData* save = UserSaveData::Ins();
  if (!save || !save->haveTutorial || step != save->tutorialStep) return;
  if (currentTutorial) Destroy(currentTutorial.get());
  currentTutorial = nullptr;
  if (step < 1 || step > static_cast<int>(tutorialHands.size())) return;
  // Steps count from 1, so step 1 uses entry 0.
  const GameObject* hand = tutorialHands[step - 1].get();
  if (!hand) return;
  showingStep = step;
  // Advances when the hand is shown, not when it is hidden, so a second call with the same step
  // fails the check above.
  save->tutorialStep += 1;
  Time::SetTimeScale(timeScaleIn);
  GameObject* made = Instantiate(*hand, transform().position(), Quat::identity, &transform());
  made->SetActive(true);
  currentTutorial = made;
}

void TutorialController::HideTutorial(int step) {
  // A late hide for another step changes nothing: HideTutorial(1) while step 2 shows keeps both
  // the hand and the slow motion.
  if (step != showingStep || !currentTutorial) return;
  Destroy(currentTutorial.get());
  currentTutorial = nullptr;
  Time::SetTimeScale(timeScaleOut);
}

void TutorialController::SetTutorialDone() {
  if (UserSaveData* save = UserSaveData::Ins()) {
    save->haveTutorial = false;
    save->Save();
  }
  RemoveRecognizer();
}

void TutorialController::Reflect(strikeline::TypeBuilder<TutorialController>& t) {
  t.Field("tutorialHands", &TutorialController::tutorialHands)
      .Field("timeScaleIn", &TutorialController::timeScaleIn)
      .Field("timeScaleOut", &TutorialController::timeScaleOut);
}
