/*
 * Formats numbers for display from their decimal digits instead of through printf-style rounding.
 * A value is first turned into scientific text, then into a digit string with a scale, and
 * rounding, padding and placing of the point all work on that string. Doubles are cut to 15
 * significant digits before anything else, floats to their shortest digits. The public functions
 * pick a fixed, percent or general layout, and NaN and infinities leave early as words.
 */
#include "engine/util/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/util/CharConv.h"

namespace strikeline {
namespace {

// A finite number as decimal digits: value = 0.d1d2d3... x 10^scale. No trailing
// zero digits; zero has no digits.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int scale = 0;
};

// Reads the "-d.ddde+XX" text of the scientific form.
DecimalDigits FromScientificText(std::string_view text) {
  DecimalDigits result;
  size_t i = 0;
  if (text[i] == '-') {
    result.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] != '.') result.digits += text[i];
  }
  int exponent = 0;
  ++i;                      // 'e'
  if (text[i] == '+') ++i;  // from_chars takes '-' but not '+'
  std::from_chars(text.data() + i, text.data() + text.size(), exponent);
  // The digits here follow the point, one place off from scientific form: "1.5e+03" becomes "15"
  // with scale 4, that is 0.15 x 10^4.
  result.scale = exponent + 1;
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  // Also clears the sign, so negative zero prints as "0".
  if (result.digits.empty()) result = DecimalDigits{};
  return result;
}

// The 15 significant digits the runtime keeps of a double.
DecimalDigits DigitsOf15(double value) {
  char buffer[64];
  // One digit before the point and 14 after make the 15.
  const auto end = ToCharsScientific(buffer, buffer + sizeof buffer, value, 14).ptr;
  return FromScientificText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

DecimalDigits ShortestDigits(float value) {
  char buffer[64];
  // The float overload matters: widened to double, 0.1f would show digits such as
  // 0.100000001490116.
  const auto end = ToCharsScientific(buffer, buffer + sizeof buffer, value).ptr;
  return FromScientificText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

std::optional<std::string> NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

// Rounds to `decimals` digits after the point, halves away from zero.
void RoundAwayFromZero(DecimalDigits& number, int decimals) {
  // The count of digits that survive. As it works on the 15 digits, 1.005 at two decimals rounds
  // to 1.01, although the stored double lies slightly below it.
  const long keep = static_cast<long>(number.scale) + decimals;
  if (keep >= static_cast<long>(number.digits.size())) return;
  // The first digit lies more than one place below the last kept one, so the value is under half a
  // unit: 0.05 at no decimals is zero.
  if (keep < 0) {
    number = DecimalDigits{};
    return;
  }
  const bool up = number.digits[static_cast<size_t>(keep)] >= '5';
  number.digits.resize(static_cast<size_t>(keep));
  if (up) {
    // The carry runs left through the nines: 9.96 at one decimal keeps "99", loses both and
    // becomes "1" with the scale raised to 2, that is 10.0. 0.5 at no decimals keeps nothing and
    // becomes 1 the same way.
    size_t i = number.digits.size();
    while (i > 0 && number.digits[i - 1] == '9') {
      number.digits.pop_back();
      --i;
    }
    if (i == 0) {
      number.digits = "1";
      ++number.scale;
    } else {
      ++number.digits[i - 1];
    }
  }
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  // -0.4 at no decimals ends here as a plain zero, so it prints "0" and not "-0".
  if (number.digits.empty()) number = DecimalDigits{};
}

// Places outside the stored digits read as zero, before the first digit as well as after the last;
// 0.05 (scale -1) depends on this for the zero after its point.
char DigitAt(const DecimalDigits& number, long position) {
  if (position < 0 || position >= static_cast<long>(number.digits.size())) return '0';
  return number.digits[static_cast<size_t>(position)];
}

// Fixed-point text: at least `minWhole` whole digits and exactly `decimals` decimals.
// The percent formats move the point two places right and append "%".
std::string FormatFixed(double value, int decimals, int minWhole, bool percent) {
  if (auto text = NonFiniteText(value)) return *text;
  DecimalDigits number = DigitsOf15(value);
  // Moving the scale avoids the error a multiplication by 100 could add: 0.125 becomes 12.5
  // exactly and prints as "13%".
  if (percent && !number.digits.empty()) number.scale += 2;
  // Must come before the whole digits are read, since a carry can add one: 9.5 becomes 10.
  RoundAwayFromZero(number, decimals);
  std::string whole;
  for (long i = 0; i < number.scale; ++i) whole += DigitAt(number, i);
  // The sign does not count towards the width, so -5 with two places is "-05". A value below one
  // has no whole digits yet and gets its "0" here.
  if (static_cast<int>(whole.size()) < minWhole) {
    whole.insert(0, static_cast<size_t>(minWhole) - whole.size(), '0');
  }
  std::string text = number.negative ? "-" + whole : whole;
  if (decimals > 0) {
    text += '.';
    for (int i = 0; i < decimals; ++i) text += DigitAt(number, number.scale + i);
  }
  if (percent) text += '%';
  return text;
}

// General text: plain up to `maxScale` whole digits, exponent form beyond, or for
// values below 1E-04.
std::string FormatGeneralDigits(const DecimalDigits& number, int maxScale) {
  if (number.digits.empty()) return "0";
  const std::string& digits = number.digits;
  std::string text = number.negative ? "-" : "";
  // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes "1E-05". With a limit of
  // 15, 1e15 (scale 16) becomes "1E+15".
  if (number.scale > maxScale || number.scale < -3) {
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    const int exponent = number.scale - 1;
    text += exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 2) text += '0';
    return text + exponentDigits;
  }
  if (number.scale <= 0) {
    return text + "0." + std::string(static_cast<size_t>(-number.scale), '0') + digits;
  }
  const auto scale = static_cast<size_t>(number.scale);
  // Whole numbers get back the trailing zeros that were stripped: "12" with scale 4 is "1200".
  if (digits.size() <= scale) return text + digits + std::string(scale - digits.size(), '0');
  return text + digits.substr(0, scale) + "." + digits.substr(scale);
}

}  // namespace

std::string FormatF0(double value) { return FormatFixed(value, 0, 1, false); }
std::string FormatPad2(double value) { return FormatFixed(value, 0, 2, false); }
std::string FormatPercent0(double value) { return FormatFixed(value, 0, 1, true); }
std::string FormatPercentPad2(double value) { return FormatFixed(value, 0, 2, true); }
std::string FormatPercent2(double value) { return FormatFixed(value, 2, 2, true); }

// Changes ASCII letters only; the bytes of other UTF-8 characters pass through as they are.
std::string Capitals(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Groups the digits between an optional '-' and the point: "-1234567.5" becomes "-1,234,567.5".
// Every character in that stretch counts as a digit, so the text should carry no suffix or
// exponent there.
std::string WithThousands(std::string_view number) {
  const size_t signLength = !number.empty() && number.front() == '-' ? 1 : 0;
  // With no point, find returns npos, and min turns that into the end of the text.
  const size_t point = std::min(number.find('.'), number.size());
  const size_t wholeDigits = point - signLength;
  std::string text(number.substr(0, signLength));
  for (size_t i = 0; i < wholeDigits; ++i) {
    if (i > 0 && (wholeDigits - i) % 3 == 0) text += ',';
    text += number[signLength + i];
  }
  text += number.substr(point);
  return text;
}

std::string FormatGeneral(double value) {
  if (auto text = NonFiniteText(value)) return *text;
  return FormatGeneralDigits(DigitsOf15(value), 15);
}

std::string FormatGeneral(float value) {
  if (auto text = NonFiniteText(value)) return *text;
  const DecimalDigits number = ShortestDigits(value);
  // Floats stay plain up to nine whole digits: 1e8f prints "100000000" and 1e9f prints "1E+09".
  return FormatGeneralDigits(number, std::max(static_cast<int>(number.digits.size()), 9));
}

}  // namespace strikeline
