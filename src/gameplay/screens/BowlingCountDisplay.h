// Pins standing and the level's pins.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GameBroker;

class BowlingCountDisplay : public strikeline::Behaviour {
  STRIKELINE_TYPE(BowlingCountDisplay)
 public:
  strikeline::Ref<strikeline::Text> countText;
  strikeline::Ref<strikeline::Text> maxCountText;

  void OnBowlingUpdated(int remaining, int total);

  // Subscribes, then asks the level controller (if any) for the current count.
  void Awake() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<BowlingCountDisplay>& t);

 private:
  strikeline::Ref<GameBroker> broker_;
  strikeline::ListenerId listener_ = 0;
};
