// A range of real values, both ends included.
#pragma once

struct Range {
  float min = 0;
  float max = 0;

  Range() = default;
  Range(float min, float max);
  static Range By(float min, float max);

  // Uniform value in [min, max].
  float Random() const;
  // Random() rounded to the nearest whole number, halves to even.
  int RandomInt() const;
  // min <= value <= max.
  bool InRange(float value) const;
  // Swaps the ends when min > max.
  void Validate();

  friend bool operator==(const Range&, const Range&) = default;
};
