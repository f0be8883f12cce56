/*
 * Keeps the play state and clock of a particle effect, from which its particles are derived. Play
 * restarts the clock, Update advances it by the frame time while playing, and an effect that does
 * not loop ends itself once the duration is reached.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

namespace strikeline {

void ParticleSystem::Play() {
  playing_ = true;
  playTime_ = 0;
}
// The clock keeps its value; only Play sets it back to 0.
void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}
void ParticleSystem::Update() {
  if (!playing_) return;
  playTime_ += Time::deltaTime();
  // A looping effect's clock is not wrapped: with a duration of 1 it runs on to 1.5, 2 and beyond.
  if (!loop && playTime_ >= duration) playing_ = false;
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  t.Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("loop", &ParticleSystem::loop)
      .Field("duration", &ParticleSystem::duration)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("spreadAngle", &ParticleSystem::spreadAngle)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("startColor", &ParticleSystem::startColor);
}

}  // namespace strikeline
