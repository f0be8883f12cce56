// The floating-point text conversions without the library's own (the browser
// build's) against the library's, which this build has: the same text for
// every value, and the same value, end and error for every text.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "engine/util/CharConv.h"

namespace strikeline {
namespace {

// The expected texts and values below come from std::to_chars and std::from_chars for floating
// point, so a build without them stops here, at compile time.
static_assert(kLibraryFloatCharConv, "the comparison needs the library's conversions");

// Runs one to_chars-style call on a buffer of `room` characters and returns just what it wrote. A
// failure comes back as text too, "<error N>", so two conversions that fail alike compare equal
// and a failure never passes for a number.
template <class Convert>
std::string Text(Convert convert, size_t room = 64) {
  // The default 64 leaves ample room: the longest text asked for here is a negative double with 17
  // decimals and a three-digit exponent, 1 + 1 + 1 + 17 + 5 = 25 characters.
  std::string text(room, '\0');
  const std::to_chars_result result = convert(text.data(), text.data() + text.size());
  if (result.ec != std::errc()) return "<error " + std::to_string(static_cast<int>(result.ec)) + ">";
  text.resize(static_cast<size_t>(result.ptr - text.data()));
  return text;
}

// Values where fixed and exponent form trade places, digits carry, or the
// shortest text is hard to find.
const double kAwkwardDoubles[] = {
    0.0,
    -0.0,
    1.0,
    -1.0,
    0.1,
    0.2,
    0.1 + 0.2,
    1.0 / 3,
    2.0 / 3,
    0.285,
    0.5,
    1e5,
    1e4,
    123456.0,
    1234567.0,
    1e15,
    1e16,
    1e21,
    1e22,
    1e23,
    9007199254740993.0,
    1234567890123455.0,  // halves at the fourteenth decimal: to even
    1234567890123445.0,
    123456789012345678.0,
    1e-4,
    1e-5,
    1.5e-7,
    0.001,
    5e-324,
    2.2250738585072014e-308,
    2.2250738585072009e-308,
    1.7976931348623157e308,
    4.35,
    9.999999999999999e22,
    999999999999999.9,
    0.30000000000000004,
    100.0,
    1e100,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
};

// Some entries sit at the type's limits: the largest finite float, the smallest normal
// 1.17549435e-38 and the smallest subnormal 1.4e-45. 16777217 is 2^24 + 1, which a float cannot
// hold, so the value tested is 16777216.
const float kAwkwardFloats[] = {
    0.0f,
    -0.0f,
    0.1f,
    1300.0f,
    1e9f,
    123456790.0f,
    16777217.0f,
    3.4028235e38f,
    1.4e-45f,
    1e-5f,
    1e-4f,
    0.333333f,
    7.0f,
    1e10f,
    100000.0f,
    0.3f,
    2.5f,
    -1234.5f,
    70.0f,
    0.7f,
    1.17549435e-38f,
    4.2e-3f,
    std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::quiet_NaN(),
};

// Every value of the table, then many drawn: from all bit patterns (subnormals,
// huge and tiny exponents, NaNs), from the magnitudes where fixed and exponent
// form trade places, and whole numbers of up to 19 digits.
template <class F, class Check>
void ForAwkwardAndDrawn(std::span<const F> table, Check check) {
  for (const F value : table) check(value);
  // The fixed seed gives the same draws on every run with the same library, so a value that fails
  // once can be met again.
  std::mt19937_64 bits(20261223);
  std::uniform_real_distribution<double> mantissa(-2, 2);
  // Both ends are included, so the scaled values reach up to about 2^91, or 2.5e27. That is well
  // inside a float's range, and the cast to F below cannot overflow.
  std::uniform_int_distribution<int> exponent(-40, 90);
  for (int i = 0; i < 20000; ++i) {
    // A bit cast needs source and target of one size: a double takes the whole 64-bit draw, a
    // float its low 32 bits.
    if constexpr (sizeof(F) == 8) {
      check(std::bit_cast<double>(static_cast<uint64_t>(bits())));
    } else {
      check(std::bit_cast<float>(static_cast<uint32_t>(bits())));
    }
    check(static_cast<F>(std::ldexp(mantissa(bits), exponent(bits))));
    // The remainder is below 10^19, hence at most 19 digits, and dividing by a power of two from
    // 2^0 to 2^63 spreads the lengths: a shift of 63 leaves only 0 or 1. Many of the long ones
    // exceed what F holds exactly and are rounded by the cast.
    check(static_cast<F>(bits() % 10000000000000000000ull / (1ull << (bits() % 64))));
  }
}

TEST(CharConvTest, ShortestTextIsTheLibrarysForDoublesAndFloats) {
  // F is spelled out because an array converts to a std::span but cannot be deduced as one.
  ForAwkwardAndDrawn<double>(kAwkwardDoubles, [](double value) {
    const auto mine = Text([&](char* first, char* last) { return charconv_fallback::ToChars(first, last, value); });
    const auto library = Text([&](char* first, char* last) { return std::to_chars(first, last, value); });
    // ASSERT_EQ returns from the lambda only, so the remaining values are still checked after a
    // mismatch. The bits are printed because a streamed double is rounded to six digits and would
    // not identify the value.
    ASSERT_EQ(mine, library) << "bits " << std::bit_cast<uint64_t>(value);
  });
  ForAwkwardAndDrawn<float>(kAwkwardFloats, [](float value) {
    const auto mine = Text([&](char* first, char* last) { return charconv_fallback::ToChars(first, last, value); });
    const auto library = Text([&](char* first, char* last) { return std::to_chars(first, last, value); });
    ASSERT_EQ(mine, library) << "bits " << std::bit_cast<uint32_t>(value);
    // Floats are checked in forced exponent form as well, still with the shortest digits that read
    // back, as no precision is given.
    const auto mineScientific =
        Text([&](char* first, char* last) { return charconv_fallback::ToCharsScientific(first, last, value); });
    const auto libraryScientific =
        Text([&](char* first, char* last) { return std::to_chars(first, last, value, std::chars_format::scientific); });
    ASSERT_EQ(mineScientific, libraryScientific) << "bits " << std::bit_cast<uint32_t>(value);
  });
}

TEST(CharConvTest, ScientificTextWithAPrecisionIsTheLibrarys) {
  ForAwkwardAndDrawn<double>(kAwkwardDoubles, [](double value) {
    // Precision counts decimals after the first digit. 14 keeps 15 significant digits, 0 leaves
    // neither point nor fraction, and 17 writes 18 digits, one more than a double needs to be told
    // apart.
    for (const int precision : {14, 0, 3, 17}) {
      const auto mine = Text(
          [&](char* first, char* last) { return charconv_fallback::ToCharsScientific(first, last, value, precision); });
      const auto library = Text([&](char* first, char* last) {
        return std::to_chars(first, last, value, std::chars_format::scientific, precision);
      });
      ASSERT_EQ(mine, library) << "bits " << std::bit_cast<uint64_t>(value) << " precision " << precision;
    }
  });
  // The two halves at the fourteenth decimal round to the even digit.
  const auto text = [](double value) {
    return Text([&](char* first, char* last) { return charconv_fallback::ToCharsScientific(first, last, value, 14); });
  };
  // Whole numbers below 2^53 are exact in a double, so these are true ties. 1.234567890123455 cut
  // after fourteen decimals ends in an odd 5 and goes up to 6; 1.234567890123445 ends in an even 4
  // and stays.
  EXPECT_EQ(text(1234567890123455.0), "1.23456789012346e+15");
  EXPECT_EQ(text(1234567890123445.0), "1.23456789012344e+15");
}

TEST(CharConvTest, TextThatDoesNotFitIsRefusedAsTheLibraryRefusesIt) {
  for (const double value : {1234.5, 1e-300, -0.0, std::numeric_limits<double>::quiet_NaN()}) {
    // The texts need between two characters ("-0") and six ("1234.5", "1e-300"), so each value is
    // seen both refused and accepted, an exact fit included.
    for (size_t room = 0; room < 8; ++room) {
      char mine[8], library[8];
      const auto a = charconv_fallback::ToChars(mine, mine + room, value);
      const auto b = std::to_chars(library, library + room, value);
      EXPECT_EQ(a.ec, b.ec) << value << " in " << room;
      // On failure std::to_chars returns the end of the buffer, so the fallback has to report
      // `room` here, not the place where it gave up.
      EXPECT_EQ(a.ptr - mine, b.ptr - library) << value << " in " << room;
      // What a refused conversion leaves in the buffer is unspecified, so the characters are
      // compared only on success.
      if (a.ec == std::errc()) {
        EXPECT_EQ(std::string_view(mine, a.ptr), std::string_view(library, b.ptr));
      }
    }
  }
}

TEST(CharConvTest, ReadingGivesTheLibrarysValueEndAndError) {
  const char* const texts[] = {
      "0",
      "-0",
      "1",
      "-1",
      "0.1",
      ".5",
      "5.",
      "1e",
      "1e+",
      "1e-",
      "1E5",
      "1.5E3x",
      "-.5e-3",
      "00012",
      "1e-400",
      "4.9e-324",
      "2e-324",
      "2.4e-324",
      "1e-310",
      "1e400",
      "-1e400",
      "1e-320",
      "0e-999",
      "nan",
      "NaN",
      "-nan",
      "nan(abc)",
      "nan(",
      "nan(a b)",
      "inf",
      "-Infinity",
      "INFINITY",
      "infin",
      "+1",
      " 1",
      "0x10",
      "-",
      "",
      ".",
      "e5",
      "1.7976931348623157e308",
      "1.7976931348623159e308",
      "2.2250738585072011e-308",
      "0.1000000000000000055511151231257827021181583404541015625",
      "123456789012345678901234567890",
      "1_000",
      "9007199254740993",
      "3.14159265358979323846264338327950288",
  };
  for (const char* text : texts) {
    // The end excludes the terminating zero; for the empty text it equals the start, an empty
    // range.
    const char* last = text + std::strlen(text);
    double mine = -7, library = -7;  // kept where the text is refused or out of range
    const auto a = charconv_fallback::FromChars(text, last, mine);
    const auto b = std::from_chars(text, last, library);
    EXPECT_EQ(a.ec, b.ec) << '"' << text << '"';
    // The end tells how much was taken as a number: "1e" stops after the 1 because the exponent
    // has no digits, and "0x10" after the 0.
    EXPECT_EQ(a.ptr - text, b.ptr - text) << '"' << text << '"';
    // Comparing bits tells -0 from 0 and lets a NaN equal itself, neither of which == does.
    EXPECT_EQ(std::bit_cast<uint64_t>(mine), std::bit_cast<uint64_t>(library)) << '"' << text << '"';
  }
}

TEST(CharConvTest, EveryShortestTextReadsBackToItsValue) {
  ForAwkwardAndDrawn<double>(kAwkwardDoubles, [](double value) {
    char text[64];
    const auto written = charconv_fallback::ToChars(text, text + sizeof text, value);
    double read = 0;
    // Reading stops at written.ptr because to_chars adds no terminator and the rest of the array
    // is uninitialised.
    const auto parsed = charconv_fallback::FromChars(text, written.ptr, read);
    ASSERT_EQ(parsed.ec, std::errc()) << std::string_view(text, written.ptr);
    ASSERT_EQ(parsed.ptr, written.ptr) << std::string_view(text, written.ptr);
    if (value == value) {  // a NaN's payload is not written
      ASSERT_EQ(std::bit_cast<uint64_t>(read), std::bit_cast<uint64_t>(value));
    }
  });
}

}  // namespace
}  // namespace strikeline
