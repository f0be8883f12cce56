// The runtime's numeric text formats, as the UI shows numbers. Invariant culture:
// '.' for decimals, ',' for thousands, '-' for negatives.
//
// The fixed formats round a double as the runtime does: first to its 15 significant
// decimal digits, then to the shown digit with halves away from zero (so 0.285 shows
// as 29% although its binary value is a hair below 0.285). A result that rounds to
// zero is written without a sign. NaN and infinities read "NaN", "Infinity",
// "-Infinity".
#pragma once

#include <string>
#include <string_view>

namespace strikeline {

// "F0": whole number, no separators. 2.5 -> "3", -2.5 -> "-3", 1e20 -> "100000000000000000000".
std::string FormatF0(double value);
// "00": whole number with at least two digits. 5 -> "05", 123 -> "123", -5 -> "-05".
std::string FormatPad2(double value);
// "0%": value x 100, whole, then "%". 0.5 -> "50%".
std::string FormatPercent0(double value);
// "00%": as "0%" with at least two digits. 0.05 -> "05%".
std::string FormatPercentPad2(double value);
// "00.00%": value x 100 with at least two whole digits and two decimals. 0.0512 -> "05.12%".
std::string FormatPercent2(double value);

// Inserts "," every three digits from the right of the whole part:
// "1234567" -> "1,234,567", "-1234.5" -> "-1,234.5". Expects the text of a number.
std::string WithThousands(std::string_view number);

// ASCII letters in capitals, the rest as it is: "Cash" -> "CASH" (labels of the UI).
std::string Capitals(std::string_view text);

// General format of a double: up to 15 significant digits, trailing zeros dropped,
// no separators; exponent form ("1E+15", "1E-05") when the decimal exponent is 15 or
// more, or -5 or less. 0.1 + 0.2 -> "0.3", 1234.5 -> "1234.5".
std::string FormatGeneral(double value);
// General format of a float: the shortest text that reads back as the same float
// (1300 -> "1300", 0.1f -> "0.1"); exponent form when the decimal exponent is -5 or
// less, or at least the larger of 9 and the digit count ("1E+09", "123456790").
std::string FormatGeneral(float value);

}  // namespace strikeline
