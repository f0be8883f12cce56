// The diamonds picked up in this level, while enabled. A level loaded again
// (the in-game restart, which keeps the view up) draws its count afresh.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GameBroker;

class CoinUpdator : public strikeline::Behaviour {
  STRIKELINE_TYPE(CoinUpdator)
 public:
  strikeline::Ref<strikeline::Text> coinTxt;

  void OnDiamondGet(int diamondCount);

  // Shows "0" and subscribes; unsubscribes when disabled.
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<CoinUpdator>& t);

 private:
  strikeline::Ref<GameBroker> broker_;
  strikeline::ListenerId listener_ = 0;
  strikeline::ListenerId turnListener_ = 0;
};
