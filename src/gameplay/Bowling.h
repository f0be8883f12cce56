// A pin. It stands asleep until something touches it, clatters on contacts
// until it has been touched by the character, and reports its fall once
// (onHit): tilted more than about 36.87 degrees (up . world up < 0.8) or
// moving faster than 2 m/s.
#pragma once

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/Rigidbody.h"

class Bowling : public strikeline::Behaviour {
  STRIKELINE_TYPE(Bowling)
 public:
  static constexpr float kFallenUpDot = 0.8f;
  static constexpr float kFallenSpeed = 2.0f;  // m/s

  std::function<void(Bowling*)> onHit;
  bool hit = false;       // counted as fallen
  bool collided = false;  // touched by the character

  strikeline::Rigidbody* Rigidbody();
  // The fall test on the pin's present pose and speed.
  bool HasFallen();

  void OnEnable() override;
  void OnCollisionEnter(const strikeline::Collision& collision) override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void PlaySound();
  bool fellInStep_ = false;  // a physics step since the last frame left it fallen
  strikeline::Ref<strikeline::Rigidbody> _rigidbody;
};
