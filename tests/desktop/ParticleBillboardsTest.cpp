/*
 * Tests particle evaluation as a function of its arguments: the parameters, the time emission ran
 * until, the current time, a seed, an up direction and the emitter's path. No state is stepped
 * between calls, so a test can ask for any moment directly. The cases cover repeatability, the
 * number and place of live particles, the end of emission and the upper limit on their number.
 */
#include <gtest/gtest.h>

#include "app/desktop/ParticleBillboards.h"

using namespace strikeline;
using namespace strikeline::desktop;

namespace {
// A rate of 50 and a lifetime of 0.5 s keep about 25 particles alive.
ParticleParams Trail() {
  ParticleParams p;
  p.emissionRate = 50;
  p.lifetime = 0.5f;
  p.startSize = 0.1f;
  p.startSpeed = 1;
  p.startColor = {1, 0.8f, 0.2f, 1};
  return p;
}
// The emitter runs along +z at 4 m/s.
Vector3 Running(float t) { return {0, 0, 4 * t}; }

// Compares exactly and in order, without a tolerance, because equal inputs must reproduce equal
// particles.
bool Same(const std::vector<Billboard>& a, const std::vector<Billboard>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].size != b[i].size || !(a[i].color == b[i].color)) return false;
  return true;
}
}  // namespace

TEST(ParticleBillboards, SameInputsGiveTheSameParticlesAndSeedsDiffer) {
  const auto a = EvaluateParticles(Trail(), 2, 2, 7, Vec3::up, Running);
  const auto b = EvaluateParticles(Trail(), 2, 2, 7, Vec3::up, Running);
  const auto c = EvaluateParticles(Trail(), 2, 2, 8, Vec3::up, Running);
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(Same(a, b));
  EXPECT_FALSE(Same(a, c));
}

TEST(ParticleBillboards, LiveParticlesFollowRateLifetimeAndWhereTheyWereBorn) {
  const ParticleParams p = Trail();
  const float now = 3;
  const auto live = EvaluateParticles(p, now, now, 1, Vec3::up, Running);
  // Born in (now - lifetime, now]: rate * lifetime of them.
  EXPECT_NEAR(static_cast<double>(live.size()), p.emissionRate * p.lifetime, 1.0);
  for (const Billboard& b : live) {
    // Each stays within its flight (speed up to 1.3x start speed) of the emitter's path behind it.
    EXPECT_LE(b.position.z, Running(now).z + 1e-4f);
    // At t = 3 the emitter is at z = 12, and half a second earlier it was at 10. A flight of at
    // most 1.3 * 1 * 0.5 = 0.65 gives a lower limit of 9.35.
    EXPECT_GE(b.position.z, Running(now - p.lifetime).z - 1.3f * p.startSpeed * p.lifetime);
    EXPECT_GE(b.position.y, 0) << "directions spread round the emitter's up";
    EXPECT_GT(b.size, 0);
    EXPECT_GE(b.color.a, 0);
    EXPECT_LE(b.color.a, 1);
  }
}

TEST(ParticleBillboards, EmissionEndsAtStopOrDurationAndTheLastDieOut) {
  ParticleParams once = Trail();
  once.loop = false;
  once.duration = 1;
  // In the looping cases emission stops at 5 s and the last particle lives until about 5.5 s, so
  // 5.3 still shows some and 5.6 none. The one-shot stops emitting at 1 s and is empty long before
  // 4 s.
  struct Case {
    const char* what;
    ParticleParams params;
    float emittedUntil, now;
    bool anyAlive;
  } cases[] = {
      {"playing", Trail(), 5, 5, true},
      {"stopped, tail still visible", Trail(), 5, 5.3f, true},
      {"stopped longer than a lifetime", Trail(), 5, 5.6f, false},
      {"one-shot within its duration", once, 0.5f, 0.5f, true},
      {"one-shot long after its duration", once, 4, 4, false},
      {"no emission", ParticleParams{true, 1, 0, 1, 1, 1, {}}, 1, 1, false},
  };
  for (const Case& c : cases) {
    const auto live = EvaluateParticles(c.params, c.emittedUntil, c.now, 3, Vec3::up, Running);
    EXPECT_EQ(!live.empty(), c.anyAlive) << c.what;
  }
}

TEST(ParticleBillboards, AbsurdRatesAreCapped) {
  ParticleParams p = Trail();
  p.emissionRate = 1e7f;
  // The lifetime exceeds the 50 s that have passed, so no particle has died and about 5e8 would be
  // alive without the limit.
  p.lifetime = 100;
  const auto live = EvaluateParticles(p, 50, 50, 1, Vec3::up, Running);
  EXPECT_EQ(live.size(), static_cast<size_t>(kMaxParticlesPerEffect));
}
