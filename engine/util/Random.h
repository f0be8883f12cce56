// The engine's uniform random generator: one stream for the whole run. It starts
// from the system's entropy, so launches differ; InitState pins it (a headless run
// given --seed, tests), after which the same draws repeat exactly.
#pragma once

#include <cstdint>

namespace strikeline {

class Random {
 public:
  // Pins the stream: every later draw follows from `seed` alone.
  static void InitState(uint64_t seed);
  // Unpins it: seeds from the system's entropy again and returns that seed.
  static uint64_t Reseed();
  // Whole number in [min, max); max itself is never drawn. min >= max returns min.
  static int Range(int min, int max);
  // Real number in [min, max], both ends included.
  static float Range(float min, float max);
  // Real number in [0, 1].
  static float Value();
};

}  // namespace strikeline
