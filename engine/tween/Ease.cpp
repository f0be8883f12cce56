/*
 * Maps an Ease value and a time fraction to a progress value through a table of functions indexed
 * by the enum's number. EaseValue answers t at or beyond either end itself, so the formulas need
 * not be exact there: InExpo, for instance, would give 2^-10 at 0. Nothing here keeps state
 * between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "engine/core/Math.h"

namespace strikeline {
namespace {

constexpr float kBack = 1.70158f;  // the usual overshoot of the back curves (about 10 %)

// Four parabolas of equal steepness, 7.5625 being 2.75 squared, so the first reaches 1 at t =
// 1/2.75. Each later one is centred on its own span and raised so that it touches 1 at both edges,
// which keeps the curve continuous.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    // For t = 0.5 the offset is -0.125/2.75, which gives 0.015625 + 0.75 = 0.765625.
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }

// The second half mirrors the first, and both give 0.5 in the middle. With p = 2, t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
float InOutPow(float t, float p) { return t < 0.5f ? std::pow(2 * t, p) / 2 : 1 - std::pow(-2 * t + 2, p) / 2; }

using Curve = float (*)(float);

// Indexed by the Ease value (Unset is the default curve).
constexpr Curve kCurves[] = {
    /* Unset */ OutQuad,
    /* Linear */ [](float t) { return t; },
    /* InSine */ [](float t) { return 1 - std::cos(t * Mathf::PI / 2); },
    /* OutSine */ [](float t) { return std::sin(t * Mathf::PI / 2); },
    /* InOutSine */ [](float t) { return -(std::cos(Mathf::PI * t) - 1) / 2; },
    /* InQuad */ [](float t) { return t * t; },
    /* OutQuad */ OutQuad,
    /* InOutQuad */ [](float t) { return InOutPow(t, 2); },
    /* InCubic */ [](float t) { return t * t * t; },
    /* OutCubic */ [](float t) { return 1 - std::pow(1 - t, 3.0f); },
    /* InOutCubic */ [](float t) { return InOutPow(t, 3); },
    /* InQuart */ [](float t) { return std::pow(t, 4.0f); },
    /* OutQuart */ [](float t) { return 1 - std::pow(1 - t, 4.0f); },
    /* InOutQuart */ [](float t) { return InOutPow(t, 4); },
    /* InQuint */ [](float t) { return std::pow(t, 5.0f); },
    /* OutQuint */ [](float t) { return 1 - std::pow(1 - t, 5.0f); },
    /* InOutQuint */ [](float t) { return InOutPow(t, 5); },
    /* InExpo */ [](float t) { return std::pow(2.0f, 10 * t - 10); },
    /* OutExpo */ [](float t) { return 1 - std::pow(2.0f, -10 * t); },
    /* InOutExpo */
    [](float t) { return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2; },
    /* InCirc */ [](float t) { return 1 - std::sqrt(1 - t * t); },
    /* OutCirc */ [](float t) { return std::sqrt(1 - (t - 1) * (t - 1)); },
    /* InOutCirc */
    [](float t) {
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    },
    /* InElastic */
    [](float t) { return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Mathf::PI / 3)); },
    /* OutElastic */
    [](float t) { return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Mathf::PI / 3)) + 1; },
    /* InOutElastic */
    [](float t) {
      // At t = 0.5 the sine's argument is -1.125 * c = -pi/2, so both branches give 0.5 and the
      // halves join.
      const float c = 2 * Mathf::PI / 4.5f;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) / 2 + 1;
    },
    /* InBack */ [](float t) { return (kBack + 1) * t * t * t - kBack * t * t; },
    /* OutBack */
    [](float t) {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    },
    /* InOutBack */
    [](float t) {
      // Each half is drawn at half height, so the constant is enlarged to keep the overshoot near
      // 10 %.
      const float c = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    },
    /* InBounce */ [](float t) { return 1 - OutBounce(1 - t); },
    /* OutBounce */ OutBounce,
    /* InOutBounce */
    [](float t) { return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; },
};
// Catches a missing or surplus entry, but not two entries in the wrong order.
static_assert(std::size(kCurves) == static_cast<size_t>(Ease::InOutBounce) + 1, "one curve per Ease value");

}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto i = static_cast<size_t>(ease);
  // A number outside the enum falls back to linear; a negative one becomes a huge size_t and fails
  // the same test.
  return i < std::size(kCurves) ? kCurves[i](t) : t;
}

}  // namespace strikeline
