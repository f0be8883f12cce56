#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
      {"no emission",
       [] {
         ParticleParams p = Trail();
         p.emissionRate = 0;
         return p;
       }(),
       1, 1, false},
  };
  for (const Case& c : cases) {
    const auto live = EvaluateParticles(c.params, c.emittedUntil, c.now, 3, Vec3::up, Running);
    EXPECT_EQ(!live.empty(), c.anyAlive) << c.what;
  }
}

// What the shape settings do to a still emitter at the origin, one second in.
TEST(ParticleBillboards, SpreadGravityAndEndSizeShapeTheFlight) {
  auto still = [](float) { return Vector3{0}; };
  auto particles = [&](auto tweak) {
    ParticleParams p = Trail();
    tweak(p);
    return EvaluateParticles(p, 1, 1, 5, Vec3::up, still);
  };
  // No spread: every particle on the up axis.
  for (const Billboard& b : particles([](ParticleParams& p) { p.spreadAngle = 0; })) {
    EXPECT_NEAR(b.position.x, 0, 1e-5f);
    EXPECT_NEAR(b.position.z, 0, 1e-5f);
    EXPECT_GE(b.position.y, 0);
  }
  // A wide spread reaches sideways further than the default cone can (sin 35 of the flight).
  float widest = 0;
  for (const Billboard& b : particles([](ParticleParams& p) { p.spreadAngle = 90; }))
    widest = std::max(widest, std::hypot(b.position.x, b.position.z) / glm::length(b.position));
  EXPECT_GT(widest, std::sin(35 * Mathf::Deg2Rad));
  // Gravity stronger than the throw pulls the old particles below the emitter; negative lifts them.
  struct Pull {
    float gravity;
    bool below;
  } pulls[] = {{20, true}, {-20, false}};
  for (const Pull& pull : pulls) {
    const auto live = particles([&](ParticleParams& p) { p.gravity = pull.gravity; });
    ASSERT_FALSE(live.empty());
    const Billboard& oldest = live.front();  // born first
    EXPECT_EQ(oldest.position.y < 0, pull.below) << "gravity " << pull.gravity;
  }
  // Growing particles are bigger old than young, shrinking ones smaller (sizes jitter by at most 1.5x / 0.75x).
  struct Growth {
    float endSize;
    bool grows;
  } growths[] = {{3, true}, {0, false}};
  for (const Growth& g : growths) {
    const auto live = particles([&](ParticleParams& p) { p.endSize = g.endSize; });
    ASSERT_GE(live.size(), 2u);
    const float oldest = live.front().size, youngest = live.back().size;
    EXPECT_EQ(oldest > youngest, g.grows) << "end size " << g.endSize;
    EXPECT_GE(oldest, 0);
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
