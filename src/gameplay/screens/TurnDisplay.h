// Turns left in the level (the current one included) and the level's turns.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GameBroker;

class TurnDisplay : public strikeline::Behaviour {
  STRIKELINE_TYPE(TurnDisplay)
 public:
  strikeline::Ref<strikeline::Text> turnText;
  strikeline::Ref<strikeline::Text> maxTurnText;

  void OnTurnUpdated(int turn, int maxTurn);

  // Subscribes, then asks the level controller (if any) for the current turn.
  void Awake() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<TurnDisplay>& t);

 private:
  strikeline::Ref<GameBroker> broker_;
  strikeline::ListenerId listener_ = 0;
};
