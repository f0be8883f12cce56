// The model's animation parameters under the names the character uses.
// Triggers written true are set; where noted, false resets them.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/render/Animator.h"

class AnimatorHandler : public strikeline::Behaviour {
  STRIKELINE_TYPE(AnimatorHandler)
 public:
  // The animator on this object or, failing that, the first among the descendants.
  strikeline::Animator* Animator() const { return animator_.get(); }
  std::function<void()> onAttackDone;
  bool moving = false;

  void SetIdle(bool on);  // true sets, false resets
  void SetIdleType(float value);
  int IdleCount() const;  // authored number of idle variants
  void SetMove(bool on);  // true sets, false resets
  void SetAttk(bool on);  // true sets; false does nothing
  float Speed() const;
  void SetSpeed(float value);
  void SetDance(bool on);  // true sets; false does nothing
  void SetDanceID(int id);
  void SetSwim(bool on);  // true sets; false does nothing
  void SetFall(bool on);  // true sets; false does nothing
  void SetFallType(float value);
  int FallCount() const;  // authored number of fall variants

  // Starts the run animation once; a second call does nothing.
  void Run();
  // Back to a random idle pose after Run; nothing without a Run.
  void Stop();
  // A random idle pose.
  void Prepare();
  // A random fall variant.
  void SetFall();
  void SetDance(int id);
  // Called by an event of the attack animation.
  void AttackDone();

  void Awake() override;

 private:
  void Find();
  strikeline::Ref<strikeline::Animator> animator_;
  int idle_ = 0, idleType_ = 0, idleCount_ = 0, move_ = 0, atk_ = 0, speed_ = 0, dance_ = 0, danceId_ = 0, swim_ = 0,
      fall_ = 0, fallType_ = 0, fallCount_ = 0;
};
