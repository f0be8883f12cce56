// "STRIKE!" over the in-game view when the first turn of a level clears
// every pin: the banner pops in, confetti bursts over the pins and a jingle
// plays; the banner goes after `showFor` seconds of game time, or when the
// level loads again.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/deferred/Executer.h"

class GameBroker;

class StrikeBanner : public strikeline::Behaviour {
  STRIKELINE_TYPE(StrikeBanner)
 public:
  strikeline::Ref<strikeline::GameObject> banner;  // shown while it says so
  strikeline::Ref<strikeline::AudioSource> sfx;
  strikeline::Ref<strikeline::GameObject> fx;  // template of the burst, made over the pins
  float showFor = 1.8f;                        // s

  bool Showing() const { return banner && banner->activeSelf(); }
  // The broker's pin count: no pin left in the first turn is a strike.
  void OnBowlingUpdated(int remaining, int total);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<StrikeBanner>& t);

 private:
  void Hide();
  std::unique_ptr<LateExe::Executer> executer_;
  strikeline::Ref<GameBroker> broker_;
  strikeline::ListenerId pinsListener_ = 0, turnListener_ = 0;
  strikeline::Ref<strikeline::GameObject> burst_;
  bool struck_ = false;  // this level's strike has been told
};
