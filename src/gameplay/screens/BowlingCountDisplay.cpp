/*
 * Keeps two texts at the pin counts the broker announces, from the component's creation until its
 * destruction.
 */
#include "gameplay/screens/BowlingCountDisplay.h"

#include "engine/core/FieldCodec.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"

void BowlingCountDisplay::Awake() {
  GameBroker* broker = GameBroker::Ins();
  if (!broker) return;
  broker_ = broker;
  // The listener captures this, so the id is kept for OnDestroy to remove it by.
  listener_ = broker->onBowlingUpdated += [this](int remaining, int total) { OnBowlingUpdated(remaining, total); };
  // Comes after subscribing, since an announcement made by this call can only reach listeners
  // already added.
  if (auto* gm = broker->GameManager()) gm->BowlingUpdated();
}

void BowlingCountDisplay::OnDestroy() {
  if (auto* broker = broker_.get()) broker->onBowlingUpdated -= listener_;
}

void BowlingCountDisplay::OnBowlingUpdated(int remaining, int total) {
  if (auto* t = countText.get()) t->text = std::to_string(remaining);
  if (auto* t = maxCountText.get()) t->text = std::to_string(total);
}

void BowlingCountDisplay::Reflect(strikeline::TypeBuilder<BowlingCountDisplay>& t) {
  t.Field("countText", &BowlingCountDisplay::countText).Field("maxCountText", &BowlingCountDisplay::maxCountText);
}
