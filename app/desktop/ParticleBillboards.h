// The particles of an effect at a moment, derived rather than simulated:
// particle i is born at i / emissionRate seconds after Play, flies from
// where the emitter was then, in a direction drawn from (seed, i), falls (or
// rises) with the effect's gravity, grows or shrinks linearly to its end size
// and fades over its lifetime. The same inputs always give the same particles.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace strikeline {
class ParticleSystem;
}

namespace strikeline::desktop {

struct ParticleParams {
  bool loop = true;
  float duration = 1;       // seconds of emission when not looping
  float emissionRate = 30;  // per second
  float lifetime = 0.6f;    // seconds
  float startSize = 0.2f;   // metres
  float startSpeed = 1;     // metres per second
  float spreadAngle = 35;   // degrees round the emitter's up
  float endSize = 0.4f;     // fraction of the start size at the end of life
  float gravity = 0;        // metres per second squared, world down
  Color startColor;

  static ParticleParams From(const ParticleSystem& system);
};

struct Billboard {
  Vector3 position{0};
  float size = 0;  // metres across
  Color color;
};

// At most this many particles per effect, whatever the settings say.
inline constexpr int kMaxParticlesPerEffect = 2000;

// `emittedUntil`: seconds after Play when emission stopped (the play time for
// a playing effect); `now`: seconds after Play, at or after it; `up`: the
// emitter's up axis, round which the directions spread; `emitterAt(t)`:
// where the emitter was t seconds after Play.
std::vector<Billboard> EvaluateParticles(const ParticleParams& params, float emittedUntil, float now, uint32_t seed,
                                         Vector3 up, const std::function<Vector3(float)>& emitterAt);

}  // namespace strikeline::desktop
