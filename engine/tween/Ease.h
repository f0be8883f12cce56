// Easing curves of the tweens: t in 0..1 of a leg's duration -> progress,
// 0 at the start and 1 at the end (back and elastic curves overshoot).
// The numeric values are the authored ones; Unset means the default, out quad.
#pragma once

namespace strikeline {

enum class Ease {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress of `ease` at `t` (clamped to 0..1).
float EaseValue(Ease ease, float t);

}  // namespace strikeline
