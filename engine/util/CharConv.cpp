/*
 * Converts floating point to text and back with fmt and strtod, in the layout of std's own calls.
 * Writing takes fmt's shortest digits apart into a digit string and an exponent, lays them out in
 * fixed or exponent form, and copies the text to the caller's buffer only if all of it fits.
 * Reading scans the accepted form by hand first, to find where the number ends, and gives strtod
 * just that stretch. Infinities and NaNs are handled apart in both directions, before any digits
 * are looked at.
 */
#include "engine/util/CharConv.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace strikeline::charconv_fallback {
namespace {

// value = d.ddd... x 10^exponent, no leading or trailing zero digits; zero has none.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// The digits of fmt's shortest round-trip text, whichever form it chose
// ("1e+20", "0.001", "123.45", "-1.5e-07").
Decimal ShortestOf(std::string_view text) {
  Decimal out;
  size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    out.negative = true;
    ++i;
  }
  // Stays -1 when the text has no point; the point then belongs after the last digit.
  int point = -1;  // digits before the point
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.')
      point = static_cast<int>(out.digits.size());
    else
      out.digits += text[i];
  }
  if (point < 0) point = static_cast<int>(out.digits.size());
  int exponent = 0;
  // from_chars refuses a leading '+', so it is stepped over, while a '-' is left for it to read.
  if (i < text.size())
    std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  const size_t leading = out.digits.find_first_not_of('0');
  if (leading == std::string::npos) return Decimal{out.negative, {}, 0};
  out.digits.erase(0, leading);
  out.digits.erase(out.digits.find_last_not_of('0') + 1);
  // Leading zeros move the exponent down: "0.001" has digits "0001" with the point after one of
  // them and three zeros dropped, so 1 - 3 - 1 = -3. "123.45" gives 3 - 0 - 1 = 2.
  out.exponent = point - static_cast<int>(leading) - 1 + exponent;
  return out;
}

// The exponent has at least two digits, as in "e+05", but three where needed, as in "e+300".
void AppendExponent(std::string& text, int exponent) {
  text += exponent < 0 ? "e-" : "e+";
  const std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < 2) text += '0';
  text += digits;
}

std::string Scientific(const Decimal& number) {
  std::string text = number.negative ? "-" : "";
  if (number.digits.empty()) return text + "0e+00";
  text += number.digits[0];
  if (number.digits.size() > 1) text += "." + number.digits.substr(1);
  AppendExponent(text, number.exponent);
  return text;
}

std::string Fixed(const Decimal& number) {
  std::string text = number.negative ? "-" : "";
  const std::string& digits = number.digits;
  if (digits.empty()) return text + "0";
  const int count = static_cast<int>(digits.size());
  // The zeros between the point and the first digit: exponent -3 with the digit "1" needs two,
  // giving "0.001".
  if (number.exponent < 0) return text + "0." + std::string(static_cast<size_t>(-number.exponent - 1), '0') + digits;
  if (number.exponent >= count - 1)
    return text + digits + std::string(static_cast<size_t>(number.exponent - count + 1), '0');
  // The point falls inside the digits: "12345" with exponent 2 splits after three of them, giving
  // "123.45".
  const auto whole = static_cast<size_t>(number.exponent + 1);
  return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

// std's text of infinities and NaNs: "inf", "-inf", "nan", "-nan".
template <class F>
bool NonFinite(F value, std::string& text) {
  if (std::isfinite(value)) return false;
  // signbit also sees the sign of a NaN, which a comparison with zero would miss.
  text = std::signbit(value) ? "-" : "";
  text += std::isnan(value) ? "nan" : "inf";
  return true;
}

// A text that does not fit leaves the buffer untouched and reports `last`, so callers never see
// half a number. No terminating zero is written.
std::to_chars_result Put(char* first, char* last, const std::string& text) {
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <class F>
std::to_chars_result Shortest(char* first, char* last, F value) {
  std::string text;
  if (!NonFinite(value, text)) {
    const Decimal number = ShortestOf(fmt::format("{}", value));
    const std::string fixed = Fixed(number), scientific = Scientific(number);
    // Only a strictly shorter exponent form wins: 1e5 becomes "1e+05" (five characters against
    // six), while 1e4 ties at five and stays "10000".
    if (scientific.size() < fixed.size()) {
      text = scientific;
    } else if (number.exponent >= static_cast<int>(number.digits.size())) {
      // Zeros after the shortest digits: of the texts as short, std gives the
      // closest, which is the exact whole number (the value is one there).
      text = fmt::format("{:.0f}", value);
    } else {
      text = fixed;
    }
  }
  return Put(first, last, text);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether [p, last) starts with `word`, in any case.
bool StartsWithWord(const char* p, const char* last, std::string_view word) {
  if (static_cast<size_t>(last - p) < word.size()) return false;
  // Setting bit 0x20 lowers ASCII letters, so `word` must be given in lower case.
  for (size_t i = 0; i < word.size(); ++i)
    if ((p[i] | 0x20) != word[i]) return false;
  return true;
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) { return Shortest(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, float value) { return Shortest(first, last, value); }

std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
  std::string text;
  if (!NonFinite(value, text)) text = Scientific(ShortestOf(fmt::format("{}", value)));
  return Put(first, last, text);
}

std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision) {
  std::string text;
  if (!NonFinite(value, text)) text = fmt::format("{:.{}e}", value, precision);
  return Put(first, last, text);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  if (StartsWithWord(p, last, "inf")) {
    // The long word is tried first; "infinit" matches just its first three characters, and the
    // rest is left unread.
    p += StartsWithWord(p, last, "infinity") ? 8 : 3;
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return {p, std::errc()};
  }
  if (StartsWithWord(p, last, "nan")) {
    p += 3;
    // An optional "(n-char-sequence)" of letters, digits and '_'.
    if (p < last && *p == '(') {
      const char* q = p + 1;
      while (q < last && (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
      // Without a closing parenthesis the bracketed part is not consumed, and the number ends
      // right after "nan".
      if (q < last && *q == ')') p = q + 1;
    }
    value = negative ? -std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::quiet_NaN();
    return {p, std::errc()};
  }
  // digits [. digits] or . digits, then an exponent only when it has digits.
  const char* digitsStart = p;
  // Remembers whether a digit other than '0' was seen, to tell a true zero such as "0.0e5" from a
  // number too small to represent.
  bool nonzero = false;
  for (; p < last && IsDigit(*p); ++p) nonzero |= *p != '0';
  bool anyDigit = p > digitsStart;
  if (p < last && *p == '.') {
    const char* fraction = ++p;
    for (; p < last && IsDigit(*p); ++p) nonzero |= *p != '0';
    anyDigit |= p > fraction;
  }
  // A lone "-", "." or "-." has no digit and reads nothing; "5." and ".5" both pass.
  if (!anyDigit) return {first, std::errc::invalid_argument};
  if (p < last && (*p | 0x20) == 'e') {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    // In "1e+" or "1em" the exponent has no digits, so the number ends before the 'e'.
    if (q < last && IsDigit(*q)) {
      while (q < last && IsDigit(*q)) ++q;
      p = q;
    }
  }
  // strtod reads the same text: the C library's only decimal point is '.' in
  // the browser, and the native program never leaves the C locale.
  const std::string text(first, p);
  const double parsed = std::strtod(text.c_str(), nullptr);
  // "1e999" comes back infinite and "1e-999" as zero with a nonzero digit seen; both still report
  // where the text ended.
  if (std::isinf(parsed) || (parsed == 0 && nonzero)) return {p, std::errc::result_out_of_range};
  value = parsed;
  return {p, std::errc()};
}

}  // namespace strikeline::charconv_fallback
