/*
 * Keeps at most one trail copy under this object; without one, Play and Stop do nothing.
 */
#include "gameplay/TrailControl.h"

#include "engine/core/Objects.h"

using namespace strikeline;

void TrailControl::SetTrailEffect(ParticleSystem* effect) {
  if (current_) Destroy(&current_->gameObject());
  current_ = nullptr;
  if (!effect) return;
  ParticleSystem* copy = Instantiate(*effect, &transform());
  // Stopped at once, so the copy stays idle until Play.
  copy->Stop();
  current_ = copy;
}

void TrailControl::Play() {
  if (current_) current_->Play();
}

void TrailControl::Stop() {
  if (current_) current_->Stop();
}
