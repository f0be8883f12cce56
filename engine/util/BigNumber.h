// Whole numbers of any size, for balances that outgrow a double's exact range.
// Signed; callers that must not go below zero clamp themselves.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace strikeline {

class BigNumber {
 public:
  BigNumber() = default;     // zero
  BigNumber(int64_t value);  // NOLINT: implicit, as integers mix freely with it
  // Truncates toward zero, exactly (1e30 gives 1 followed by the 30 digits of the
  // double closest to 1e30). Throws std::invalid_argument for NaN and infinities.
  static BigNumber FromDouble(double value);
  // Decimal digits with an optional leading '-' ("-120", "007"); nothing else.
  // Throws std::invalid_argument naming the text otherwise.
  static BigNumber Parse(std::string_view text);

  // Plain decimal digits, '-' in front when negative: "1234567890123456789012".
  std::string ToString() const;
  // The nearest double; beyond the double range, +/- infinity.
  double ToDouble() const;
  // Saturates at the int64 limits.
  int64_t ToInt64() const;

  bool isZero() const { return limbs_.empty(); }
  bool isNegative() const { return negative_; }

  BigNumber operator-() const;
  BigNumber& operator+=(const BigNumber& other);
  BigNumber& operator-=(const BigNumber& other);
  friend BigNumber operator+(BigNumber a, const BigNumber& b) { return a += b; }
  friend BigNumber operator-(BigNumber a, const BigNumber& b) { return a -= b; }

  friend bool operator==(const BigNumber& a, const BigNumber& b) = default;
  friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b);

 private:
  // Base 1e9, least significant limb first, no leading zero limbs; zero is empty
  // and never negative.
  static constexpr uint32_t kBase = 1000000000u;

  void MultiplySmall(uint32_t factor);  // factor < kBase
  void AddMagnitude(const std::vector<uint32_t>& other);
  void SubtractSmallerMagnitude(const std::vector<uint32_t>& other);  // |this| >= |other|
  void Trim();
  static int CompareMagnitude(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
  static BigNumber FromMagnitude(uint64_t magnitude, bool negative);

  bool negative_ = false;
  std::vector<uint32_t> limbs_;
};

}  // namespace strikeline
