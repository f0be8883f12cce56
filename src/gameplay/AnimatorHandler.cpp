/*
 * Drives the model's animator through parameter ids that Find looks up once on Awake. Small
 * setters write single parameters, and Run, Stop, Prepare and the fall and dance calls combine
 * them into whole poses. Run and Stop share the moving flag, so each acts only on a change of
 * state. Without an animator the setters do nothing and the getters return 0.
 */
#include "gameplay/AnimatorHandler.h"

#include "engine/util/Random.h"

using strikeline::Animator;

void AnimatorHandler::Awake() { Find(); }

void AnimatorHandler::Find() {
  animator_ = GetComponent<strikeline::Animator>();
  // The object's own animator wins; the descendants are searched only when it has none.
  if (!animator_) animator_ = GetComponentInChildren<strikeline::Animator>();
  idle_ = Animator::StringToHash("Idle");
  idleType_ = Animator::StringToHash("IdleType");
  idleCount_ = Animator::StringToHash("IdleCount");
  move_ = Animator::StringToHash("Move");
  atk_ = Animator::StringToHash("Atk");
  speed_ = Animator::StringToHash("Speed");
  dance_ = Animator::StringToHash("Dance");
  danceId_ = Animator::StringToHash("DanceID");
  swim_ = Animator::StringToHash("Swim");
  fall_ = Animator::StringToHash("Fall");
  fallType_ = Animator::StringToHash("FallType");
  fallCount_ = Animator::StringToHash("FallCount");
}

namespace {
// A false value is either ignored or clears the trigger, as resetOnFalse decides. Idle and move
// pass true so that one can be withdrawn when the other is requested.
void Trigger(Animator* a, int id, bool on, bool resetOnFalse) {
  if (!a) return;
  if (on)
    a->SetTrigger(id);
  else if (resetOnFalse)
    a->ResetTrigger(id);
}
// A whole number from 0 to count - 1 (0 when there are none).
float Variant(int count) { return count > 0 ? static_cast<float>(strikeline::Random::Range(0, count)) : 0.0f; }
}  // namespace

void AnimatorHandler::SetIdle(bool on) { Trigger(Animator(), idle_, on, true); }
void AnimatorHandler::SetIdleType(float v) {
  if (Animator()) Animator()->SetFloat(idleType_, v);
}
int AnimatorHandler::IdleCount() const { return Animator() ? Animator()->GetInteger(idleCount_) : 0; }
void AnimatorHandler::SetMove(bool on) { Trigger(Animator(), move_, on, true); }
void AnimatorHandler::SetAttk(bool on) { Trigger(Animator(), atk_, on, false); }
float AnimatorHandler::Speed() const { return Animator() ? Animator()->GetFloat(speed_) : 0.0f; }
void AnimatorHandler::SetSpeed(float v) {
  if (Animator()) Animator()->SetFloat(speed_, v);
}
void AnimatorHandler::SetDance(bool on) { Trigger(Animator(), dance_, on, false); }
void AnimatorHandler::SetDanceID(int id) {
  if (Animator()) Animator()->SetInteger(danceId_, id);
}
void AnimatorHandler::SetSwim(bool on) { Trigger(Animator(), swim_, on, false); }
void AnimatorHandler::SetFall(bool on) { Trigger(Animator(), fall_, on, false); }
void AnimatorHandler::SetFallType(float v) {
  if (Animator()) Animator()->SetFloat(fallType_, v);
}
int AnimatorHandler::FallCount() const { return Animator() ? Animator()->GetInteger(fallCount_) : 0; }

void AnimatorHandler::Run() {
  // Repeated calls while moving must not set the move trigger again.
  if (moving) return;
  moving = true;
  SetMove(true);
  SetIdle(false);
  SetSpeed(1);
}

void AnimatorHandler::Stop() {
  if (!moving) return;
  moving = false;
  SetIdle(true);
  // The variant count is read from the animator itself: a count of 3 picks 0, 1 or 2 as the idle
  // type.
  SetIdleType(Variant(IdleCount()));
  SetMove(false);
  SetSpeed(0);
}

// Leaves moving and the speed alone, unlike Stop, and works whether or not Run came before.
void AnimatorHandler::Prepare() {
  SetIdle(true);
  SetIdleType(Variant(IdleCount()));
}

// Sets the trigger and then picks the variant, both within the same call.
void AnimatorHandler::SetFall() {
  SetFall(true);
  SetFallType(Variant(FallCount()));
}

void AnimatorHandler::SetDance(int id) {
  SetDance(true);
  SetDanceID(id);
}

void AnimatorHandler::AttackDone() {
  // The callback is optional; an attack that ends with no listener is ignored.
  if (onAttackDone) onAttackDone();
}
