/*
 * Does signed whole-number arithmetic on a list of base-1e9 limbs with a separate sign. Values
 * come in from integers, doubles or decimal text and are brought to one canonical form, without
 * leading zero limbs and with zero never negative; equality and ordering rely on that form.
 * Addition chooses between adding and subtracting magnitudes by the two signs, and subtraction is
 * addition of the negated operand. The base makes decimal text cheap, as each limb is nine digits
 * of it.
 */
#include "engine/util/BigNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/util/CharConv.h"

namespace strikeline {

// Peels off nine decimal digits at a time, lowest first: 1234567890 becomes the limbs 234567890
// and 1. Zero makes no limbs, and the sign is then dropped to keep zero canonical.
BigNumber BigNumber::FromMagnitude(uint64_t magnitude, bool negative) {
  BigNumber result;
  while (magnitude != 0) {
    result.limbs_.push_back(static_cast<uint32_t>(magnitude % kBase));
    magnitude /= kBase;
  }
  result.negative_ = negative && !result.limbs_.empty();
  return result;
}

BigNumber::BigNumber(int64_t value) {
  // Through unsigned so that the most negative int64 has a magnitude too.
  const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  *this = FromMagnitude(magnitude, value < 0);
}

BigNumber BigNumber::FromDouble(double value) {
  if (!std::isfinite(value)) {
    throw std::invalid_argument("BigNumber: cannot make a whole number from a non-finite real");
  }
  const double whole = std::trunc(value);
  const bool negative = whole < 0;
  const double magnitude = std::fabs(whole);
  if (magnitude < 9007199254740992.0) {  // 2^53: every whole double below is exact in uint64
    return FromMagnitude(static_cast<uint64_t>(magnitude), negative);
  }
  // magnitude = mantissa * 2^shift with a 53-bit mantissa and shift >= 0.
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);
  // frexp gives a fraction in [0.5, 1), so scaling by 2^53 yields a whole number that holds every
  // bit of the double. For 2^53 itself that is 0.5 and exponent 54: mantissa 2^52, shift 1.
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  int shift = exponent - 53;
  BigNumber result = FromMagnitude(mantissa, false);
  constexpr int kStep = 29;  // 2^29 < 1e9, so one step fits MultiplySmall
  while (shift > 0) {
    const int step = shift < kStep ? shift : kStep;
    result.MultiplySmall(uint32_t{1} << step);
    shift -= step;
  }
  result.negative_ = negative;
  return result;
}

BigNumber BigNumber::Parse(std::string_view text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && digits.front() == '-') {
    negative = true;
    digits.remove_prefix(1);
  }
  bool valid = !digits.empty();
  for (char c : digits) valid = valid && c >= '0' && c <= '9';
  if (!valid) {
    constexpr size_t kShown = 40;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    throw std::invalid_argument("BigNumber: \"" + shown +
                                "\" is not a whole decimal number (digits with an optional "
                                "leading '-')");
  }
  BigNumber result;
  // Limbs of nine digits, taken from the right.
  for (size_t end = digits.size(); end > 0;) {
    // The leftmost limb may be shorter: "1234567890123" gives 567890123 first, then 1234. Nine
    // digits always fit a uint32_t, and the digits were checked above, so from_chars cannot fail.
    const size_t begin = end >= 9 ? end - 9 : 0;
    uint32_t limb = 0;
    std::from_chars(digits.data() + begin, digits.data() + end, limb);
    result.limbs_.push_back(limb);
    end = begin;
  }
  // Leading zeros in the text can leave zero limbs on top; "-000" ends up as plain zero, without a
  // sign.
  result.Trim();
  result.negative_ = negative && !result.limbs_.empty();
  return result;
}

std::string BigNumber::ToString() const {
  if (limbs_.empty()) return "0";
  std::string text = negative_ ? "-" : "";
  text += std::to_string(limbs_.back());
  // Limbs below the top one need their zeros back: the limbs 5 and 1 (lowest first) stand for
  // 1000000005, not "15".
  for (size_t i = limbs_.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(limbs_[i]);
    text.append(9 - limb.size(), '0');
    text += limb;
  }
  return text;
}

double BigNumber::ToDouble() const {
  // The decimal text gives the correctly rounded double.
  const std::string text = ToString();
  double value = 0;
  const auto [ptr, error] = FromChars(text.data(), text.data() + text.size(), value);
  (void)ptr;
  // A whole number cannot be too small for a double, so out of range here means too large.
  if (error == std::errc::result_out_of_range) {
    return negative_ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return value;
}

int64_t BigNumber::ToInt64() const {
  static const BigNumber kMax(std::numeric_limits<int64_t>::max());
  static const BigNumber kMin(std::numeric_limits<int64_t>::min());
  // Both limits are handled before the loop, so neither the running value nor the final negation
  // can overflow.
  if (*this >= kMax) return std::numeric_limits<int64_t>::max();
  if (*this <= kMin) return std::numeric_limits<int64_t>::min();
  int64_t value = 0;  // fits: |this| < 2^63
  for (size_t i = limbs_.size(); i-- > 0;) value = value * kBase + limbs_[i];
  return negative_ ? -value : value;
}

BigNumber BigNumber::operator-() const {
  BigNumber result = *this;
  result.negative_ = !negative_ && !limbs_.empty();
  return result;
}

// With opposite signs the smaller magnitude is taken from the larger, whose sign the result keeps:
// 5 + (-8) copies -8, subtracts 5 and gives -3. Equal magnitudes leave no limbs, and the sign is
// cleared at the end.
BigNumber& BigNumber::operator+=(const BigNumber& other) {
  if (negative_ == other.negative_) {
    AddMagnitude(other.limbs_);
  } else if (CompareMagnitude(limbs_, other.limbs_) >= 0) {
    SubtractSmallerMagnitude(other.limbs_);  // keeps this sign
  } else {
    BigNumber result = other;
    result.SubtractSmallerMagnitude(limbs_);
    *this = std::move(result);
  }
  if (limbs_.empty()) negative_ = false;
  return *this;
}

BigNumber& BigNumber::operator-=(const BigNumber& other) { return *this += -other; }

std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b) {
  if (a.negative_ != b.negative_) {
    return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  const int magnitude = BigNumber::CompareMagnitude(a.limbs_, b.limbs_);
  // Among negatives the larger magnitude is the smaller number, so the order flips.
  const int signedOrder = a.negative_ ? -magnitude : magnitude;
  return signedOrder <=> 0;
}

// Works on the magnitude alone and leaves the sign to the caller. With a factor below the base,
// product and carry stay under 1e18, well within 64 bits.
void BigNumber::MultiplySmall(uint32_t factor) {
  uint64_t carry = 0;
  for (uint32_t& limb : limbs_) {
    const uint64_t product = uint64_t{limb} * factor + carry;
    limb = static_cast<uint32_t>(product % kBase);
    carry = product / kBase;
  }
  while (carry != 0) {
    limbs_.push_back(static_cast<uint32_t>(carry % kBase));
    carry /= kBase;
  }
  Trim();
}

// Two limbs and a carry reach at most 1999999999, which fits uint32_t and needs just one
// subtraction of the base. Each limb of `other` is read before the same place is written, so
// adding a number to itself works.
void BigNumber::AddMagnitude(const std::vector<uint32_t>& other) {
  if (limbs_.size() < other.size()) limbs_.resize(other.size(), 0);
  uint32_t carry = 0;
  for (size_t i = 0; i < limbs_.size(); ++i) {
    uint32_t sum = limbs_[i] + carry + (i < other.size() ? other[i] : 0);
    carry = sum >= kBase ? 1 : 0;
    if (carry) sum -= kBase;
    limbs_[i] = sum;
    // Past the end of `other` with no carry, the remaining limbs cannot change.
    if (carry == 0 && i >= other.size()) break;
  }
  if (carry) limbs_.push_back(carry);
}

// Borrows from the next limb when a difference goes negative: 1000000000 - 1 turns the limbs 0 and
// 1 into 999999999 and 0, and Trim drops the top one. A larger `other` would leave a borrow with
// nowhere to go.
void BigNumber::SubtractSmallerMagnitude(const std::vector<uint32_t>& other) {
  int64_t borrow = 0;
  for (size_t i = 0; i < limbs_.size(); ++i) {
    int64_t difference = int64_t{limbs_[i]} - borrow - (i < other.size() ? other[i] : 0);
    borrow = difference < 0 ? 1 : 0;
    if (borrow) difference += kBase;
    limbs_[i] = static_cast<uint32_t>(difference);
    if (borrow == 0 && i >= other.size()) break;
  }
  Trim();
}

void BigNumber::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

// More limbs means a larger number only because leading zero limbs are never kept; equal lengths
// are decided by the highest limb that differs.
int BigNumber::CompareMagnitude(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace strikeline
