// A particle effect as the scene sees it: play, stop and whether it plays.
// The renderer emits and draws the particles from these settings.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace strikeline {

class ParticleSystem : public Behaviour {
  STRIKELINE_TYPE(ParticleSystem)
 public:
  bool playOnAwake = true;
  bool loop = true;
  float duration = 1;       // seconds of one cycle
  float emissionRate = 30;  // particles per second
  float lifetime = 0.6f;    // seconds
  float startSize = 0.2f;   // metres
  float startSpeed = 1;     // metres per second
  float spreadAngle = 35;   // degrees: directions lie within this of the emitter's up
  float endSize = 0.4f;     // size at the end of life, as a fraction of the start size
  float gravity = 0;        // metres per second squared, world down; below 0 rises
  Color startColor;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Seconds since the last Play; the renderer derives the particles from it.
  float playTime() const { return playTime_; }

  void Awake() override;
  void Update() override;

  static void Reflect(TypeBuilder<ParticleSystem>& t);

 private:
  bool playing_ = false;
  float playTime_ = 0;
};

}  // namespace strikeline
