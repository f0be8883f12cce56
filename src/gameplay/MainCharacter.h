// The character of one turn: runs towards its heading, listens for the
// player's single touch and judges it against the lane's tap and release
// zones. A valid touch boosts the run and letting go launches it (onAttack);
// every wrong touch or zone exit makes it fail and fall (onFailed, once).
// The three callbacks are single listeners assigned by the level controller.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/input/AnyTouchRecognizer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/AnimatorHandler.h"
#include "gameplay/BaseCharacter.h"
#include "gameplay/Diamond.h"
#include "gameplay/FailReason.h"
#include "gameplay/ModelHandler.h"
#include "gameplay/TrailControl.h"

class MainCharacter : public BaseCharacter {
  STRIKELINE_TYPE(MainCharacter)
 public:
  float speed = 10;        // top speed of the run, m/s
  float dampingRot = 10;   // turning rate towards the heading, 1/s
  float desiredRot = 0;    // heading in degrees, positive towards +x
  float acceleration = 2;  // the run accelerates by speed * acceleration m/s^2
  strikeline::Ref<TrailControl> trailControl;
  strikeline::Ref<strikeline::ParticleSystem> fxFall;
  strikeline::Ref<strikeline::AudioSource> sfxBoost;
  strikeline::Ref<strikeline::AudioSource> sfxSlice;
  strikeline::Ref<strikeline::AudioSource> sfxFall;
  // Kept in step with the model: the model handler and its animator handler.
  strikeline::Ref<::ModelHandler> modelHandler;
  strikeline::Ref<::AnimatorHandler> animatorHandler;

  std::function<void(MainCharacter*)> onFailed;
  std::function<void(MainCharacter*)> onAttack;
  std::function<void(MainCharacter*)> onBoost;
  std::function<void(Diamond*)> onGetDiamond;
  std::shared_ptr<strikeline::AnyTouchRecognizer> touchRecognizer;

  bool InTapZone() const { return inTapZone_; }
  void SetInTapZone(bool v) { inTapZone_ = v; }
  bool InReleaseZone() const { return inReleaseZone_; }
  void SetInReleaseZone(bool v) { inReleaseZone_ = v; }
  bool TouchDown() const { return touchDown_; }
  bool TapInZone() const { return tapInZone_; }
  bool Failed() const { return failed_; }
  // Why the run failed (None while it has not, or when the player was not the cause).
  FailReason failReason() const { return failReason_; }
  // Unit run direction set by Move; zero after Stop.
  strikeline::Vector3 Direction() const { return direction_; }
  strikeline::Rigidbody* Rigidbody();
  // Push the pins get on first contact, along the way to them (N s). Nothing assigns it.
  float Force() const { return force_; }
  void SetForce(float v) { force_ = v; }
  // The player has let go after a valid touch.
  bool Launched() const { return launched_; }

  void Move(strikeline::Vector3 direction);
  void Stop();
  // Listens to the player's touch on the whole screen until disabled.
  void ListenTouch();
  void BoostSpeed();
  void SetFailed();
  // SetFailed(), remembering why.
  void FailFor(FailReason reason);

  void OnTouchEnter(strikeline::AnyTouchRecognizer& recognizer);
  void OnTouchExit(strikeline::AnyTouchRecognizer& recognizer);
  void OnInTapZone();
  void OnOutTapZone();
  void OnInReleaseZone();
  void OnOutReleaseZone();

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnModelChanged() override;

  static void Reflect(strikeline::TypeBuilder<MainCharacter>& t);

 private:
  void StopListening();

  strikeline::Ref<strikeline::Rigidbody> _rigidbody;
  strikeline::Vector3 direction_{0, 0, 0};
  bool inTapZone_ = false;
  bool inReleaseZone_ = false;
  bool touchDown_ = false;
  bool tapInZone_ = false;
  bool failed_ = false;
  FailReason failReason_ = FailReason::None;
  bool launched_ = false;
  float force_ = 0;
};
