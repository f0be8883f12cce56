#include "engine/util/Random.h"

#include <random>

namespace strikeline {
namespace {
// Unpinned, every launch draws differently: the seed comes from the system's entropy.
uint64_t EntropySeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

std::mt19937_64& Stream() {
  static std::mt19937_64 stream(EntropySeed());
  return stream;
}
}  // namespace

void Random::InitState(uint64_t seed) { Stream().seed(seed); }

uint64_t Random::Reseed() {
  const uint64_t seed = EntropySeed();
  Stream().seed(seed);
  return seed;
}

int Random::Range(int min, int max) {
  if (min >= max) return min;
  // Widening first keeps the difference from overflowing int. The early return above guarantees a
  // nonzero divisor and uses up no draw.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Stream()() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  // 24 bits give every float step in [0, 1] including both ends.
  return static_cast<float>(Stream()() >> 40) / static_cast<float>((1u << 24) - 1);
}

}  // namespace strikeline
