/*
 * Watches the broker's pin and turn events while enabled and celebrates at most one strike until
 * turn 0 is announced again. OnBowlingUpdated decides and starts the effects; Hide undoes banner
 * and burst, and serves the timer, a new level start, enabling and disabling alike.
 */
#include "gameplay/screens/StrikeBanner.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Objects.h"
#include "gameplay/GameBroker.h"
#include "gameplay/GameManager.h"
#include "gameplay/TargetPoint.h"

using namespace strikeline;

void StrikeBanner::Awake() { executer_ = std::make_unique<LateExe::Executer>(this); }

void StrikeBanner::OnEnable() {
  Hide();
  GameBroker* broker = GameBroker::Ins();
  if (!broker) return;
  // Kept so that OnDisable unsubscribes from this same broker, and only if it still exists.
  broker_ = broker;
  pinsListener_ = broker->onBowlingUpdated += [this](int remaining, int total) { OnBowlingUpdated(remaining, total); };
  // A level loading again (and every new turn) announces its turn: a new chance.
  turnListener_ = broker->onTurnUpdated += [this](int turn, int) {
    if (turn == 0) {
      // The one place the flag is cleared; disabling and enabling the banner leaves it set.
      struck_ = false;
      Hide();
    }
  };
}

void StrikeBanner::OnDisable() {
  if (auto* broker = broker_.get()) {
    broker->onBowlingUpdated -= pinsListener_;
    broker->onTurnUpdated -= turnListener_;
  }
  broker_ = nullptr;
  Hide();
}

void StrikeBanner::OnBowlingUpdated(int remaining, int total) {
  // A count of 0 of 0 is a level without pins, not a strike. struck_ keeps repeated zero counts
  // from starting the effects again.
  if (struck_ || remaining != 0 || total <= 0) return;
  GameBroker* broker = broker_.get();
  ::GameManager* gm = broker ? broker->GameManager() : nullptr;
  // Turn numbers start at 0, so this is the first turn; the pins must also have fallen after the
  // main character was attacked.
  if (!gm || gm->Turn() != 0 || !gm->IsMainCharacterAttacked()) return;
  struck_ = true;
  if (auto* b = banner.get()) {
    b->SetActive(false);  // shown afresh: its pop plays again
    b->SetActive(true);
  }
  if (auto* s = sfx.get()) s->Play();
  if (auto* tmpl = fx.get(); tmpl && gm->targetPoint) {
    // Removes an earlier burst before its reference is overwritten, or Hide could no longer reach
    // it.
    if (auto* old = burst_.get()) Destroy(old);
    burst_ = Instantiate(*tmpl, gm->targetPoint->transform().position() + Vector3{0, 0.6f, 0}, Quat::identity);
  }
  Ref<StrikeBanner> self(this);
  executer_->DelayExecute(showFor, [self] {
    if (self) self->Hide();
  });
}

void StrikeBanner::Hide() {
  if (auto* b = banner.get()) b->SetActive(false);
  if (auto* burst = burst_.get()) Destroy(burst);
  burst_ = nullptr;
}

void StrikeBanner::Reflect(strikeline::TypeBuilder<StrikeBanner>& t) {
  t.Field("banner", &StrikeBanner::banner)
      .Field("sfx", &StrikeBanner::sfx)
      .Field("fx", &StrikeBanner::fx)
      .Field("showFor", &StrikeBanner::showFor);
}
