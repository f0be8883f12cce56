/*
 * Swings a cursor with an endless back-and-forth tween and turns its roll at the moment of a press
 * into the run's heading. OnEnable starts the sweep, Update watches it for the tutorial, and
 * OnClick reads the roll, passes the heading to the game manager, then stops the tween and
 * deactivates the object. Enabling the object again starts a fresh sweep from the maximum roll.
 */
#include "gameplay/SwingController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISounds.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/SwingBoundaries.h"
#include "gameplay/screens/TutorialController.h"

using namespace strikeline;

namespace {
constexpr float kFallbackInner = 1.5f;  // degrees either side without boundaries
constexpr float kFallbackOuter = 3.0f;
}  // namespace

// Roll 350 becomes -10; in a safe range of -20..20 that is t = 0.25, so without boundaries the
// angle is -0.75 and the result 0.75. Outside the safe range and without boundaries only the side
// counts: roll 40 gives -3.
float SwingController::HeadingFor(float roll, Range swing, Range safe, const SwingBoundaries* b) {
  float a = roll;
  if (a > 180) a -= 360;
  float h;
  if (safe.InRange(a)) {
    const float t = Mathf::InverseLerp(safe.min, safe.max, a);
    h = b ? Mathf::Lerp(b->InnerLeftAngle(), b->InnerRightAngle(), t) : Mathf::Lerp(-kFallbackInner, kFallbackInner, t);
  } else {
    const float t = Mathf::InverseLerp(swing.min, swing.max, a);
    h = b ? Mathf::Lerp(b->OutterLeftAngle(), b->OutterRightAngle(), t) : kFallbackOuter * Mathf::Sign(a);
  }
  return -h;
}

void SwingController::OnEnable() {
  enabledAt_ = Time::time();
  // Forgets the previous sweep's roll, so its side can't be taken for a crossing on the first
  // update.
  lastRoll_.reset();
  if (!cursor) return;
  Vector3 e = cursor->localEulerAngles();
  e.z = swingRange.max;
  cursor->SetLocalEulerAngles(e);
  cursorTW = Tweens::LocalRotate(*cursor, {e.x, e.y, swingRange.min}, 1.0f, RotateMode::Fast)
                 ->SetEase(Ease::Linear)
                 ->SetLoops(-1, LoopType::Yoyo);
}

void SwingController::OnDisable() {
  if (cursorTW) cursorTW->Kill(true);
  cursorTW.reset();
}

void SwingController::OnPointerDown(const PointerEventData&) {
  OnClick();
  UISoundManager::Get().Play("Click");
}

void SwingController::Update() {
  if (!cursor) return;
  const float roll = cursor->localEulerAngles().z;
  const float signedRoll = roll > 180 ? roll - 360 : roll;
  // At a low frame rate the sweep can jump over the degree below the middle;
  // a change of side between two frames is passing it too.
  const bool crossed = lastRoll_ && (*lastRoll_ < 0) != (signedRoll < 0);
  lastRoll_ = signedRoll;
  if (roll < 1 || crossed)
    if (TutorialController* tutorial = TutorialController::Ins()) tutorial->ShowTutorial(1);
}

void SwingController::OnClick() {
  if (TutorialController* tutorial = TutorialController::Ins()) tutorial->HideTutorial(1);
  ::GameManager* gm = GameBroker::InsOrThrow().GameManager();
  // Read before the kill below, which could move the cursor.
  const float roll = cursor ? cursor->localEulerAngles().z : 0.0f;
  const float heading = HeadingFor(roll, swingRange, safeRange, gm ? gm->SwingBoundaries() : nullptr);
  if (gm) gm->Play(heading);
  if (cursorTW) cursorTW->Kill(true);
  cursorTW.reset();
  gameObject().SetActive(false);
}

void SwingController::Reflect(strikeline::TypeBuilder<SwingController>& t) {
  t.Field("cursor", &SwingController::cursor)
      .Field("swingRange", &SwingController::swingRange)
      .Field("safeRange", &SwingController::safeRange);
}
