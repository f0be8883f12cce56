/*
 * Works out an effect's visible particles at one moment from its settings, without keeping state
 * between calls. Birth times give a range of indices, and each index with the seed gives the
 * random numbers for direction, speed and size; age then sets position, size and alpha.
 */
#include "app/desktop/ParticleBillboards.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParticleSystem.h"

namespace strikeline::desktop {
namespace {

uint64_t Mix(uint64_t x) {  // splitmix64 finaliser
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}
float Unit(uint64_t& state) {  // 0..1
  state = Mix(state);
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(state >> 40) / static_cast<float>(1ull << 24);
}

// A direction within `halfAngle` degrees of `up`, uniform over the cap.
Vector3 ConeDirection(Vector3 up, float halfAngle, float a, float b) {
  // Spreading the cosine evenly gives equal areas equal chances: at 60 degrees, a = 0.5 gives 1 -
  // 0.5 * 0.5 = 0.75.
  const float cosTheta = 1 - a * (1 - std::cos(std::clamp(halfAngle, 0.0f, 180.0f) * Mathf::Deg2Rad));
  const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
  const float phi = b * 2 * Mathf::PI;
  const Vector3 n = Vec3::Normalized(up) == Vec3::zero ? Vec3::up : Vec3::Normalized(up);
  // The helper must not be nearly parallel to n, or the cross product would have no usable
  // direction.
  const Vector3 helper = std::abs(n.y) < 0.9f ? Vec3::up : Vec3::right;
  const Vector3 t = glm::normalize(glm::cross(helper, n));
  const Vector3 bt = glm::cross(n, t);
  return n * cosTheta + (t * std::cos(phi) + bt * std::sin(phi)) * sinTheta;
}

}  // namespace

ParticleParams ParticleParams::From(const ParticleSystem& s) {
  // Filled by position, so the order must match the fields' declarations; swapped floats would
  // still compile.
  return {s.loop,       s.duration,    s.emissionRate, s.lifetime, s.startSize,
          s.startSpeed, s.spreadAngle, s.endSize,      s.gravity,  s.startColor};
}

std::vector<Billboard> EvaluateParticles(const ParticleParams& p, float emittedUntil, float now, uint32_t seed,
                                         Vector3 up, const std::function<Vector3(float)>& emitterAt) {
  std::vector<Billboard> out;
  // Written as negated comparisons so that NaN is rejected too.
  if (!(p.emissionRate > 0) || !(p.lifetime > 0) || !(now >= 0)) return out;
  float emitEnd = std::min(emittedUntil, now);
  if (!p.loop) emitEnd = std::min(emitEnd, std::max(p.duration, 0.0f));
  if (emitEnd < 0) return out;
  const double rate = p.emissionRate;
  // Born in [now - lifetime, emitEnd]: index range by birth time.
  const double firstBirth = std::max(0.0, static_cast<double>(now) - p.lifetime);
  // At rate 10, lifetime 0.5 and now 2, still emitting, the range is 15 to 20; particle 15 is
  // exactly 0.5 old and is skipped below.
  auto first = static_cast<int64_t>(std::ceil(firstBirth * rate));
  const auto last = static_cast<int64_t>(std::floor(static_cast<double>(emitEnd) * rate));
  // Over the limit, the oldest particles are dropped.
  if (last - first + 1 > kMaxParticlesPerEffect) first = last - kMaxParticlesPerEffect + 1;
  for (int64_t i = first; i <= last; ++i) {
    const float birth = static_cast<float>(static_cast<double>(i) / rate);
    const float age = now - birth;
    if (age < 0 || age >= p.lifetime) continue;
    uint64_t state = (static_cast<uint64_t>(seed) << 32) ^ static_cast<uint64_t>(i);
    // The order of the draws is part of the result: changing it changes every particle's look.
    const float a = Unit(state), b = Unit(state), speedJitter = Unit(state), sizeJitter = Unit(state);
    const float f = age / p.lifetime;
    const Vector3 dir = ConeDirection(up, p.spreadAngle, a, b);
    Billboard bb;
    bb.position = emitterAt(birth) + dir * (p.startSpeed * (0.7f + 0.6f * speedJitter) * age) +
                  Vec3::down * (0.5f * p.gravity * age * age);
    bb.size = p.startSize * (0.75f + 0.5f * sizeJitter) * std::max(0.0f, 1 + (p.endSize - 1) * f);
    bb.color = p.startColor;
    // Quick fade in, long fade out.
    bb.color.a *= std::min(1.0f, f / 0.1f) * (1 - f);
    out.push_back(bb);
  }
  return out;
}

}  // namespace strikeline::desktop
