/*
 * Draws all numbers from one 64-bit Mersenne Twister, so the order of calls decides what each
 * caller gets.
 */
#include "engine/util/Random.h"

#include <random>

namespace strikeline {
namespace {
std::mt19937_64& Stream() {
  static std::mt19937_64 stream(0x5157A2C3u);
  return stream;
}
}  // namespace

void Random::InitState(uint64_t seed) { Stream().seed(seed); }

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
