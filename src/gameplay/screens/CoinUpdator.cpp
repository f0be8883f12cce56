/*
 * Writes the broker's diamond count into a label, holding a subscription only between enable and
 * disable.
 */
#include "gameplay/screens/CoinUpdator.h"

#include "gameplay/GameBroker.h"

void CoinUpdator::OnEnable() {
  if (auto* t = coinTxt.get()) t->text = "0";
  GameBroker* broker = GameBroker::Ins();
  if (!broker) return;
  broker_ = broker;
  listener_ = broker->onDiamondGet += [this](int count) { OnDiamondGet(count); };
}

void CoinUpdator::OnDisable() {
  // Uses the broker remembered by OnEnable, so the id goes back to the event that issued it.
  if (auto* broker = broker_.get()) broker->onDiamondGet -= listener_;
  broker_ = nullptr;
}

void CoinUpdator::OnDiamondGet(int diamondCount) {
  if (auto* t = coinTxt.get()) t->text = std::to_string(diamondCount);
}
