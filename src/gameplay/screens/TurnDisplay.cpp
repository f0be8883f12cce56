/*
 * Shows the turn numbers from the broker's onTurnUpdated event, subscribed from Awake until
 * OnDestroy.
 */
#include "gameplay/screens/TurnDisplay.h"

#include "engine/core/FieldCodec.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"

void TurnDisplay::Awake() {
  GameBroker* broker = GameBroker::Ins();
  if (!broker) return;
  broker_ = broker;
  listener_ = broker->onTurnUpdated += [this](int turn, int maxTurn) { OnTurnUpdated(turn, maxTurn); };
  // Comes after the subscription because the answer arrives through the event; asked earlier, it
  // would miss this listener.
  if (auto* gm = broker->GameManager()) gm->TurnUpdated();
}

void TurnDisplay::OnDestroy() {
  // Only a broker that still exists: the end of the scene must not make a new one.
  if (auto* broker = broker_.get()) broker->onTurnUpdated -= listener_;
}

void TurnDisplay::OnTurnUpdated(int turn, int maxTurn) {
  // `turn` counts from 0: with maxTurn 3, turn 0 shows 3 and turn 2 shows 1.
  if (auto* t = turnText.get()) t->text = std::to_string(maxTurn - turn);
  if (auto* t = maxTurnText.get()) t->text = std::to_string(maxTurn);
}

void TurnDisplay::Reflect(strikeline::TypeBuilder<TurnDisplay>& t) {
  t.Field("turnText", &TurnDisplay::turnText).Field("maxTurnText", &TurnDisplay::maxTurnText);
}
