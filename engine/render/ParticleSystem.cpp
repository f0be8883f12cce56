/*
 * Runs a play clock: Play resets it, Update advances it by frame time, and a non-looping effect
 * stops once it reaches duration.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"

namespace strikeline {

void ParticleSystem::Play() {
  playing_ = true;
  playTime_ = 0;
}
void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}
void ParticleSystem::Update() {
  if (!playing_) return;
  playTime_ += Time::deltaTime();
  if (!loop && playTime_ >= duration) playing_ = false;
}

}  // namespace strikeline
