// The engine's uniform random generator: one seeded stream for the whole run,
// so that a seeded headless run repeats exactly.
#pragma once

#include <cstdint>

namespace strikeline {

class Random {
 public:
  // Re-seeds the stream (the stream starts from a fixed seed).
  static void InitState(uint64_t seed);
  // Whole number in [min, max); max itself is never drawn. min >= max returns min.
  static int Range(int min, int max);
  // Real number in [min, max], both ends included.
  static float Range(float min, float max);
  // Real number in [0, 1].
  static float Value();
};

}  // namespace strikeline
