/*
 * Drives one run as a small state machine over flags that touches and zone events share. Move sets
 * the direction that each physics step keeps pushing along, and ListenTouch routes touches to
 * OnTouchEnter and OnTouchExit. A touch in the tap zone leads to BoostSpeed and its release to the
 * launch, while wrong touches and missed zones go through FailFor to SetFailed. Failing and
 * launching exclude each other: whichever comes first settles the turn.
 */
#include "gameplay/MainCharacter.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/input/GestureKit.h"
#include "engine/render/Camera.h"
#include "gameplay/UserSaveData.h"
#include "gameplay/screens/TutorialController.h"

using namespace strikeline;

void MainCharacter::Awake() {
  // A handler already assigned is kept; the lookup only fills an empty field. The animator handler
  // is then refreshed in either case.
  if (!modelHandler) modelHandler = ModelHandler();
  OnModelChanged();
}

// A model without an animator handler leaves the character nothing to animate.
void MainCharacter::OnModelChanged() { animatorHandler = AnimatorHandler(); }

Rigidbody* MainCharacter::Rigidbody() {
  if (!_rigidbody) _rigidbody = GetComponent<strikeline::Rigidbody>();
  return _rigidbody.get();
}

// Gives one push at once; FixedUpdate goes on pushing along the stored direction until Stop clears
// it.
void MainCharacter::Move(Vector3 direction) {
  direction_ = direction;
  if (strikeline::Rigidbody* body = Rigidbody()) body->AddForce(direction_ * speed, ForceMode::Acceleration);
  if (animatorHandler) animatorHandler->Run();
}

void MainCharacter::Stop() {
  direction_ = Vec3::zero;
  if (animatorHandler) animatorHandler->Stop();
}

// With speed 10 and acceleration 2 the push is 20 m/s^2. The cap works on the whole velocity,
// vertical part included: (6, 0, 9) has length about 10.8 and is scaled back to 10 with its
// direction kept. After Stop the push is zero but nothing here brakes the body, so it keeps the
// speed it had.
void MainCharacter::FixedUpdate() {
  transform().SetRotation(Quat::TurnTowardsYaw(transform().rotation(), desiredRot, Time::deltaTime() * dampingRot));

  strikeline::Rigidbody* body = Rigidbody();
  if (!body) return;
  body->AddForce(direction_ * speed * acceleration, ForceMode::Acceleration);
  const Vector3 v = body->velocity();
  if (Vec3::Magnitude(v) > speed) body->SetVelocity(Vec3::Normalized(v) * speed);
}

void MainCharacter::ListenTouch() {
  // Dropping an earlier recognizer first means repeated calls leave one registered, so a touch is
  // not judged twice.
  StopListening();
  GestureKit& kit = GestureKit::Get();
  const Rect screen{0, 0, static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())};
  touchRecognizer = std::make_shared<AnyTouchRecognizer>(kit.Scaled(screen));
  // By handle: a touch the same frame as the character's destruction must find it gone.
  Ref<MainCharacter> self(this);
  touchRecognizer->onEnteredEvent = [self](AnyTouchRecognizer& r) {
    if (self) self->OnTouchEnter(r);
  };
  touchRecognizer->onExitedEvent = [self](AnyTouchRecognizer& r) {
    if (self) self->OnTouchExit(r);
  };
  kit.AddRecognizer(touchRecognizer);
}

void MainCharacter::StopListening() {
  if (!touchRecognizer) return;
  // At shutdown the runtime may already be gone, and the kit is then left alone; the recognizer is
  // still released here. A second call finds it empty and returns, so OnDisable followed by
  // OnDestroy is fine.
  if (Runtime::HasCurrent()) GestureKit::Get().RemoveRecognizer(touchRecognizer.get());
  touchRecognizer.reset();
}

void MainCharacter::OnDisable() { StopListening(); }

// A character disabled before it listened is destroyed without OnDisable.
void MainCharacter::OnDestroy() { StopListening(); }

void MainCharacter::OnTouchEnter(AnyTouchRecognizer&) {
  if (InTapZone())
    BoostSpeed();
  else
    FailFor(FailReason::TouchedTooEarly);
}

void MainCharacter::OnTouchExit(AnyTouchRecognizer&) {
  // Only BoostSpeed sets touchDown_, so letting go of a touch that was never valid ends here.
  if (!touchDown_) return;
  touchDown_ = false;
  // SetFailed clears tapInZone_, so a run that failed while the finger was down comes this way on
  // release. FailFor then changes nothing, because the first failure stands.
  if (!tapInZone_) {
    FailFor(FailReason::TouchedTooEarly);
    return;
  }
  // Set before the callbacks, so a failure reported from within onAttack, or by a later zone exit,
  // is ignored.
  launched_ = true;
  if (TutorialController* tutorial = TutorialController::Ins()) tutorial->HideTutorial(3);
  if (trailControl) trailControl->Stop();
  if (onAttack) onAttack(this);
  if (sfxBoost) sfxBoost->Stop();
  if (sfxSlice) sfxSlice->Play();
}

void MainCharacter::BoostSpeed() {
  touchDown_ = true;
  tapInZone_ = true;
  if (animatorHandler) animatorHandler->SetSpeed(2);
  if (trailControl) trailControl->Play();
  if (onBoost) onBoost(this);
  if (sfxBoost) sfxBoost->Play();
}

void MainCharacter::FailFor(FailReason reason) {
  // Stored before SetFailed so that an onFailed listener can already read it. The first reason
  // stays: a run that failed with NoTouchInTapZone keeps it when a late touch follows.
  if (!failed_ && !launched_) failReason_ = reason;
  SetFailed();
}

void MainCharacter::SetFailed() {
  // A launched character is on its way to the pins: leaving a zone behind
  // it is no fault of the player's.
  if (failed_ || launched_) return;
  // Raised before onFailed is called, so a listener that fails the character again returns at the
  // check above and the callback runs once.
  failed_ = true;
  Stop();
  tapInZone_ = false;
  if (trailControl) trailControl->Stop();
  if (animatorHandler) animatorHandler->SetFall();
  if (onFailed) onFailed(this);
  if (sfxFall) sfxFall->Play();
  if (sfxBoost) sfxBoost->Stop();
  if (fxFall) fxFall->Play();
}

void MainCharacter::OnInTapZone() {
  inTapZone_ = true;
  // A failed character still slides on; its turn is over, so no hand (and no slow motion) for it.
  if (!failed_)
    if (TutorialController* tutorial = TutorialController::Ins()) tutorial->ShowTutorial(2);
}

void MainCharacter::OnOutTapZone() {
  inTapZone_ = false;
  // touchDown_ is also false after a release inside the zone, but launched_ is then set and
  // FailFor has no effect.
  if (!touchDown_) FailFor(FailReason::NoTouchInTapZone);
}

void MainCharacter::OnInReleaseZone() {
  if (!failed_)
    if (TutorialController* tutorial = TutorialController::Ins()) tutorial->ShowTutorial(3);
  // Stands outside the failed check, so even a failed character sliding into this zone ends the
  // tutorial in the save data.
  if (UserSaveData* save = UserSaveData::Ins()) save->haveTutorial = false;
  inReleaseZone_ = true;
}

void MainCharacter::OnOutReleaseZone() {
  inReleaseZone_ = false;
  // A finger still down at the zone's end loses the turn; one lifted earlier has already launched
  // or failed the run.
  if (touchDown_) FailFor(FailReason::HeldTooLong);
}

void MainCharacter::Reflect(strikeline::TypeBuilder<MainCharacter>& t) {
  t.Field("speed", &MainCharacter::speed)
      .Field("dampingRot", &MainCharacter::dampingRot)
      .Field("desiredRot", &MainCharacter::desiredRot)
      .Field("acceleration", &MainCharacter::acceleration)
      .Field("trailControl", &MainCharacter::trailControl)
      .Field("fxFall", &MainCharacter::fxFall)
      .Field("sfxBoost", &MainCharacter::sfxBoost)
      .Field("sfxSlice", &MainCharacter::sfxSlice)
      .Field("sfxFall", &MainCharacter::sfxFall)
      .Field("modelHandler", &MainCharacter::modelHandler)
      .Field("animatorHandler", &MainCharacter::animatorHandler);
}
