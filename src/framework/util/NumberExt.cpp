/*
 * Turns a number into a short text by working on its decimal digits, so texts too large for any
 * numeric type still work. The numeric overloads format their value and pass it to the string
 * overload. That one strips the sign, expands scientific notation, splits the integer digits into
 * a kept head and cut-off groups of three, and looks the group count up in a shared static code
 * table. The table starts with the fixed codes and gets its letter codes on first use, guarded by
 * init.
 */
#include "framework/util/NumberExt.h"

#include <cctype>
#include <string_view>

#include "engine/util/Format.h"

std::vector<std::string> NumberExt::exponentCodes = {"", "K", "M", "B", "T"};
const std::string NumberExt::alphabe = "abcdefghijklmnopqrstuvwxyz";
bool NumberExt::init = false;
const int NumberExt::maxCharDigit = 2;

namespace {

// True for an empty text too, so callers that need at least one digit test for that themselves.
bool AllDigits(std::string_view s) {
  for (const char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// "1.2345E+25" as plain digits; false when the text is not of that form or
// would be unreasonably long.
bool ExpandScientific(const std::string& text, std::string& plain) {
  const size_t e = text.find_first_of("Ee");
  if (e == std::string::npos) return false;
  std::string_view mantissa(text.data(), e);
  std::string_view exponent(text.data() + e + 1, text.size() - e - 1);
  bool negativeExponent = false;
  if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
    negativeExponent = exponent[0] == '-';
    exponent.remove_prefix(1);
  }
  // At most four exponent digits, which also keeps std::stoi within int.
  if (exponent.empty() || exponent.size() > 4 || !AllDigits(exponent)) return false;
  const int power = std::stoi(std::string(exponent)) * (negativeExponent ? -1 : 1);

  const size_t dot = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : mantissa.substr(dot + 1);
  if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction)) return false;

  std::string digits = std::string(whole) + std::string(fraction);
  // Where the decimal point falls within digits. "1.2345E+25" gives 1 + 25 = 26, so the five
  // digits get 21 zeros; "1.2345E+2" gives 3, hence "123.45"; "1.5E-3" gives -2, hence "0.0015".
  const long point = static_cast<long>(whole.size()) + power;
  if (point > 4000) return false;
  if (point >= static_cast<long>(digits.size())) {
    plain = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
  } else if (point > 0) {
    plain = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
  } else {
    plain = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  }
  return true;
}

}  // namespace

std::string NumberExt::ToShortString(double value, int digit, int precision) {
  if (value < 1000) precision = 0;
  return ToShortString(strikeline::FormatF0(value), digit, precision);
}

std::string NumberExt::ToShortString(int64_t value, int digit, int precision) {
  if (value < 1000) precision = 0;
  return ToShortString(std::to_string(value), digit, precision);
}

std::string NumberExt::ToShortString(int value, int digit, int precision) {
  return ToShortString(static_cast<int64_t>(value), digit, precision);
}

std::string NumberExt::ToShortString(const std::string& str, int digit, int precision) {
  // With digit at least 3 the head can't end up empty: "123456" starts with kept 0 and the loop
  // below lifts it to 3.
  if (digit < 3) return str;
  if (!init) InitNumberCodes(maxCharDigit);

  std::string number = str;
  std::string sign;
  if (!number.empty() && number[0] == '-') {
    sign = "-";
    number.erase(0, 1);
  }
  std::string plain;
  if (ExpandScientific(number, plain)) number = plain;

  const size_t dot = number.find('.');
  const long integerDigits = static_cast<long>(dot == std::string::npos ? number.size() : dot);
  // "1234567" starts as 2 groups and 1 kept digit; with digit 6 one group moves back to the head,
  // leaving 4 kept digits and code "K".
  long groups = integerDigits / 3;
  long kept = integerDigits - 3 * groups;
  while (groups >= 1 && kept + 3 <= digit) {
    kept += 3;
    groups -= 1;
  }
  // Past the last code the head keeps more digits rather than lose a magnitude.
  while (groups >= static_cast<long>(exponentCodes.size())) {
    kept += 3;
    groups -= 1;
  }

  const std::string head = strikeline::WithThousands(number.substr(0, static_cast<size_t>(kept)));
  const std::string& code = exponentCodes[static_cast<size_t>(groups)];
  if (precision < 1) return sign + head + code;

  std::string following = number.substr(static_cast<size_t>(kept), static_cast<size_t>(integerDigits - kept));
  if (dot != std::string::npos) following += number.substr(dot + 1);
  // Cuts or pads with zeros to the exact length. Nothing is rounded: "1999" with digit 3 and
  // precision 1 gives "1.9K".
  following.resize(static_cast<size_t>(precision), '0');
  return sign + head + "." + following + code;
}

void NumberExt::InitNumberCodes(int charDigit) {
  // Each call appends to the table, so the flag keeps the lazy callers from adding the codes
  // twice.
  init = true;
  if (charDigit < 1) return;
  const size_t letters = alphabe.size();
  std::vector<size_t> place(static_cast<size_t>(charDigit), 0);
  while (true) {
    std::string code;
    for (const size_t p : place) code += alphabe[p];
    exponentCodes.push_back(code);
    // Count up in base 26, last letter fastest.
    long position = charDigit - 1;
    // A letter that passes "z" wraps to "a" and carries to its left: "az" becomes "ba". After "zz"
    // the carry runs off the front and ends the loop.
    while (position >= 0 && ++place[static_cast<size_t>(position)] == letters) {
      place[static_cast<size_t>(position)] = 0;
      --position;
    }
    if (position < 0) break;
  }
}

const std::vector<std::string>& NumberExt::ExponentCodes() {
  if (!init) InitNumberCodes(maxCharDigit);
  return exponentCodes;
}
