// Floating-point <charconv> on every standard library the game builds with.
// Where the library converts floating point itself (libstdc++), these are std's
// calls. Where it does not (libc++ 13, the browser build's: those overloads are
// deleted there), the fallback below writes the very same text: fmt's shortest
// round-trip digits, or its correctly rounded ones for a precision, laid out as
// std lays them out; and it reads with strtod, checking the text first for the
// form std::from_chars takes. Integer conversions are std's everywhere.
#pragma once

#include <charconv>

namespace strikeline {

#if defined(__cpp_lib_to_chars)
inline constexpr bool kLibraryFloatCharConv = true;
#else
inline constexpr bool kLibraryFloatCharConv = false;
#endif

// Where the library has them, these are its results; the tests compare the two.
namespace charconv_fallback {
// std::to_chars(first, last, value): the shortest text that reads back as
// `value`, in fixed or exponent form, whichever is shorter (fixed on a tie):
// 1e5 -> "1e+05", 1234.5 -> "1234.5", -0.0 -> "-0", NaN -> "nan".
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
// The shortest digits in exponent form: 0.1f -> "1e-01", 1300.0f -> "1.3e+03".
std::to_chars_result ToCharsScientific(char* first, char* last, float value);
// `precision` digits after the point, rounded from the exact binary value (halves to even).
std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision);
// std::from_chars(first, last, value) in its general form: an optional '-' (no
// '+', no blanks, no hex), "inf", "infinity" or "nan", any case; out of range
// (overflow, or a nonzero number that reads as zero) leaves `value` as it was.
std::from_chars_result FromChars(const char* first, const char* last, double& value);
}  // namespace charconv_fallback

#if defined(__cpp_lib_to_chars)
inline std::to_chars_result ToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
inline std::to_chars_result ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
inline std::to_chars_result ToCharsScientific(char* first, char* last, float value) {
  return std::to_chars(first, last, value, std::chars_format::scientific);
}
inline std::to_chars_result ToCharsScientific(char* first, char* last, double value, int precision) {
  return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
#else
using charconv_fallback::FromChars;
using charconv_fallback::ToChars;
using charconv_fallback::ToCharsScientific;
#endif

}  // namespace strikeline
