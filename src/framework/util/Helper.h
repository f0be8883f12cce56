// Small helpers: a fast 32-bit random number, the screen rotation that points
// a sprite from one point to another, and durations as clock text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

class Helper {
 public:
  // Next number of a xorshift-128 generator on signed 32-bit words. The words
  // are seeded from the engine's random stream on first use.
  static int32_t GetARandomNumber();
  // One xorshift-128 step on the given words (arithmetic right shifts); returns the new w.
  static int32_t XorShift128Step(int32_t& x, int32_t& y, int32_t& z, int32_t& w);

  // Rotation about the screen axis that turns "up" towards the direction start - end.
  static strikeline::Quaternion Rotate2D(strikeline::Vector2 start, strikeline::Vector2 end);
  static strikeline::Quaternion Rotate2D(strikeline::Vector3 start, strikeline::Vector3 end);

  // "hh:mm:ss" from one hour on (hours within a day), "mm:ss" below.
  static std::string ToHourFormat(int64_t seconds);

 private:
  static int32_t Randx;
  static int32_t Randy;
  static int32_t Randz;
  static int32_t Randw;
  static bool hasSetRandSeed;
};
