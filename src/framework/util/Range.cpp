/*
 * Draws random values from a range and tests membership, with both relying on the ends as they
 * currently stand.
 */
#include "framework/util/Range.h"

#include <utility>

#include "engine/core/Math.h"
#include "engine/util/Random.h"

Range::Range(float minValue, float maxValue) : min(minValue), max(maxValue) {}

Range Range::By(float minValue, float maxValue) { return Range(minValue, maxValue); }

float Range::Random() const { return strikeline::Random::Range(min, max); }

int Range::RandomInt() const { return strikeline::Mathf::RoundToInt(Random()); }

bool Range::InRange(float value) const { return min <= value && value <= max; }

void Range::Validate() {
  // While the ends are reversed, as in min 5 and max 2, InRange rejects every value.
  if (min > max) std::swap(min, max);
}
