/*
 * Shows the level's diamond count in one text, fed by two broker events: a pickup, which carries
 * the count, and a turn update, after which the count is read from the level controller.
 */
#include "gameplay/screens/CoinUpdator.h"

#include "engine/core/FieldCodec.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"

void CoinUpdator::OnEnable() {
  if (auto* t = coinTxt.get()) t->text = "0";
  GameBroker* broker = GameBroker::Ins();
  if (!broker) return;
  broker_ = broker;
  listener_ = broker->onDiamondGet += [this](int count) { OnDiamondGet(count); };
  // Every level load announces its turn; the count may have been reset with it.
  turnListener_ = broker->onTurnUpdated += [this](int, int) {
    if (GameBroker* b = broker_.get())
      if (::GameManager* gm = b->GameManager()) OnDiamondGet(gm->DiamondCount());
  };
}

void CoinUpdator::OnDisable() {
  if (auto* broker = broker_.get()) {
    broker->onDiamondGet -= listener_;
    broker->onTurnUpdated -= turnListener_;
  }
  // Cleared so that, if the next OnEnable finds no broker, the OnDisable after it does not
  // unsubscribe with old ids.
  broker_ = nullptr;
}

void CoinUpdator::OnDiamondGet(int diamondCount) {
  if (auto* t = coinTxt.get()) t->text = std::to_string(diamondCount);
}

void CoinUpdator::Reflect(strikeline::TypeBuilder<CoinUpdator>& t) { t.Field("coinTxt", &CoinUpdator::coinTxt); }
