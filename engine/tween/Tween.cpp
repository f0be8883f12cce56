/*
 * Runs the clock of one tween. Advance uses up the delay, begins the tween, then turns elapsed
 * time into a loop index and a fraction, which ApplyAt eases and passes to the subclass's Apply.
 * Kill either stops at once or jumps to the end state first. Callbacks run in the middle of this
 * and may kill the tween themselves.
 */
#include "engine/tween/Tween.h"

#include <exception>

#include "engine/core/Log.h"

namespace strikeline {

TweenPtr Tween::SetEase(Ease ease) {
  ease_ = ease == Ease::Unset ? kDefaultEase : ease;
  return self();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Leaves loops_ at -1 or at least 1: -5 becomes -1 and 0 becomes 1.
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return self();
}
TweenPtr Tween::SetDelay(float seconds) {
  delay_ = seconds > 0 ? seconds : 0;
  // Once the tween has begun, a new delay is only recorded and does not hold it up again.
  if (!begun_) delayLeft_ = delay_;
  return self();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return self();
}
TweenPtr Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  updateType_ = type;
  ignoreTimeScale_ = ignoreTimeScale;
  return self();
}
TweenPtr Tween::SetTarget(const Object* target) {
  target_ = const_cast<Object*>(target);
  // Remembers that a target was set, so a null target() can later be read as destroyed rather than
  // never given.
  hasTarget_ = target != nullptr;
  return self();
}
TweenPtr Tween::SetId(std::string id) {
  id_ = std::move(id);
  return self();
}
TweenPtr Tween::OnStart(Callback callback) {
  onStart_ = std::move(callback);
  return self();
}
TweenPtr Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return self();
}
TweenPtr Tween::OnStepComplete(Callback callback) {
  onStepComplete_ = std::move(callback);
  return self();
}
TweenPtr Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return self();
}
TweenPtr Tween::OnKill(Callback callback) {
  onKill_ = std::move(callback);
  return self();
}

void Tween::Fire(const Callback& callback) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween callback failed: ") + e.what());
  }
}

void Tween::Begin() {
  // Set before the callback, so a Kill(true) from OnStart does not begin the tween again.
  begun_ = true;
  OnBegin();
  Fire(onStart_);
}

void Tween::ApplyAt(float fraction, int loopIndex) {
  // The flip comes before easing, so the way back retraces the same curve: fraction 0.25 of loop 1
  // is eased as 0.75.
  const bool backwards = loopType_ == LoopType::Yoyo && loopIndex % 2 == 1;
  const float t = backwards ? 1 - fraction : fraction;
  Apply(EaseValue(ease_, t), loopType_ == LoopType::Incremental ? loopIndex : 0);
}

void Tween::ApplyLoopEnd(int loopIndex) { ApplyAt(1, loopIndex); }

void Tween::Finish(bool completed) {
  // Cleared before the callbacks, so a Kill call from inside them returns at once.
  active_ = false;
  completed_ = completed;
  if (completed) Fire(onComplete_);
  Fire(onKill_);
}

void Tween::Advance(float seconds) {
  if (!active_ || paused_ || seconds < 0) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= seconds;
    if (delayLeft_ > 0) return;
    // The time left over from the delay counts towards the first loop: 0.3 s left and a 0.5 s step
    // give 0.2 s.
    seconds = -delayLeft_;
    delayLeft_ = 0;
  }
  if (!begun_) Begin();
  if (!active_) return;  // killed from OnStart
  elapsed_ += seconds;
  // One long step can end several loops: with a duration of 1 and 2.5 s elapsed, an endless tween
  // ends loops 0 and 1, then applies fraction 0.5 of loop 2.
  while (active_) {
    if (duration_ > 0 && elapsed_ < duration_) {
      ApplyAt(elapsed_ / duration_, completedLoops_);
      Fire(onUpdate_);
      return;
    }
    // A loop has ended.
    const int ended = completedLoops_;
    ++completedLoops_;
    if (loops_ != -1 && completedLoops_ >= loops_) {
      elapsed_ = duration_;
      ApplyLoopEnd(ended);
      Fire(onUpdate_);
      Fire(onStepComplete_);
      Finish(true);
      return;
    }
    Fire(onStepComplete_);
    if (duration_ <= 0) {
      // An endless tween of no length would spin here for ever: one loop per step.
      elapsed_ = 0;
      ApplyLoopEnd(ended);
      Fire(onUpdate_);
      return;
    }
    elapsed_ -= duration_;
  }
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (complete) {
    // Killed during its delay, the tween still has to read its start values before the end state
    // can be applied.
    if (!begun_) Begin();
    if (!active_) return;
    delayLeft_ = 0;
    if (loops_ == -1) {
      // There is no last loop to jump to, so the end of loop 0 is used; it runs forwards in every
      // loop type.
      ApplyLoopEnd(0);
    } else {
      completedLoops_ = loops_;
      elapsed_ = duration_;
      ApplyLoopEnd(loops_ - 1);
    }
    Fire(onUpdate_);
    Finish(true);
    return;
  }
  Finish(false);
}

}  // namespace strikeline
