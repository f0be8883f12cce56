/*
 * Holds a random generator whose four words are static state shared by all callers, next to
 * stateless conversions of two points into a rotation and of seconds into clock text.
 */
#include "framework/util/Helper.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/util/Random.h"

int32_t Helper::Randx = 0;
int32_t Helper::Randy = 0;
int32_t Helper::Randz = 0;
int32_t Helper::Randw = 0;
bool Helper::hasSetRandSeed = false;

namespace {
// Left shift on the bit pattern: the high bits fall off as on a 32-bit register.
int32_t ShiftLeft(int32_t v, int bits) { return static_cast<int32_t>(static_cast<uint32_t>(v) << bits); }
}  // namespace

int32_t Helper::XorShift128Step(int32_t& x, int32_t& y, int32_t& z, int32_t& w) {
  // Taken from the old x before the words move down one place; w keeps its old value until the
  // last assignment, which needs it.
  const int32_t t = x ^ ShiftLeft(x, 11);
  x = y;
  y = z;
  z = w;
  w = t ^ (t >> 8) ^ w ^ (w >> 19);
  return w;
}

int32_t Helper::GetARandomNumber() {
  // The seeds are drawn once, in this order, so the same engine stream gives the same sequence.
  if (!hasSetRandSeed) {
    constexpr int kMin = std::numeric_limits<int32_t>::min();
    Randx = strikeline::Random::Range(kMin, std::numeric_limits<int32_t>::max());
    Randy = strikeline::Random::Range(kMin, 213214454);
    Randz = strikeline::Random::Range(kMin, 131313212);
    Randw = strikeline::Random::Range(kMin, 65014874);
    hasSetRandSeed = true;
  }
  return XorShift128Step(Randx, Randy, Randz, Randw);
}

strikeline::Quaternion Helper::Rotate2D(strikeline::Vector2 start, strikeline::Vector2 end) {
  strikeline::Vector2 direction = start - end;
  const float length = glm::length(direction);
  // Coinciding points skip the division by zero; atan2(0, 0) is 0, so they give -90 degrees.
  if (length > 1e-5f) direction /= length;
  const float angle = std::atan2(direction.y, direction.x) * strikeline::Mathf::Rad2Deg;
  // atan2 measures from the x axis while "up" is the y axis: a direction of (0, 1) gives 90 - 90 =
  // 0, no turn.
  return strikeline::Quat::Euler(0.0f, 0.0f, angle - 90.0f);
}

strikeline::Quaternion Helper::Rotate2D(strikeline::Vector3 start, strikeline::Vector3 end) {
  return Rotate2D(strikeline::Vector2(start.x, start.y), strikeline::Vector2(end.x, end.y));
}

std::string Helper::ToHourFormat(int64_t seconds) {
  // Fields are shown without a sign, as a duration's clock fields are.
  const uint64_t total = seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
  // Whole days are dropped: 90000 seconds are 25 hours and show as "01:00:00".
  const unsigned hours = static_cast<unsigned>(total / 3600 % 24);
  const unsigned minutes = static_cast<unsigned>(total / 60 % 60);
  const unsigned secs = static_cast<unsigned>(total % 60);
  char text[16];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", hours, minutes, secs);
  } else {
    std::snprintf(text, sizeof text, "%02u:%02u", minutes, secs);
  }
  return text;
}
