/*
 * Pins the exact text of the number formats by tables of input and expected output. The double
 * formats run through one shared helper; grouping, which takes text, and the float form have loops
 * of their own. The tables concentrate on the places where output changes shape: ties, carries
 * into a new digit, a sign lost to rounding, and the switch to an exponent.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/util/Format.h"

namespace strikeline {
namespace {

struct DoubleCase {
  double value;
  const char* expected;
};

// The parameter type selects the double form of FormatGeneral, and `name` labels the failing
// format in the message.
void ExpectAll(std::string (*format)(double), const char* name, std::initializer_list<DoubleCase> cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(format(c.value), c.expected) << name << "(" << c.value << ")";
  }
}

// Ties leave zero in both directions, 2.5 to 3 and -2.5 to -3, where rounding to even would give 2
// and -2. A result of zero drops its sign: -0.4 reads "0".
TEST(FormatTest, F0RoundsHalvesAwayFromZero) {
  ExpectAll(FormatF0, "F0",
            {{0, "0"},
             {0.5, "1"},
             {1.5, "2"},
             {2.5, "3"},
             {-2.5, "-3"},
             {2.4, "2"},
             {-0.4, "0"},
             {999.5, "1000"},
             {1234567.89, "1234568"},
             {1e20, "100000000000000000000"},
             // Digits beyond the fifteenth are not kept, as in the runtime.
             {123456789012345678.0, "123456789012346000"},
             {std::numeric_limits<double>::quiet_NaN(), "NaN"},
             {-std::numeric_limits<double>::infinity(), "-Infinity"}});
}

// The sign does not count towards the two digits, so -5 becomes "-05", and padding follows
// rounding: 9.5 is already "10".
TEST(FormatTest, Pad2KeepsAtLeastTwoDigits) {
  ExpectAll(FormatPad2, "00",
            {{0, "00"}, {5, "05"}, {4.4, "04"}, {9.5, "10"}, {59, "59"}, {123, "123"}, {-5, "-05"}, {-0.2, "00"}});
}

TEST(FormatTest, PercentFormatsScaleByHundred) {
  ExpectAll(FormatPercent0, "0%",
            {{0, "0%"},
             {0.5, "50%"},
             {1, "100%"},
             {0.004, "0%"},
             {0.005, "1%"},
             {0.285, "29%"},  // binary 0.28499999999999998 reads 0.285 at 15 digits
             {-0.25, "-25%"},
             {2.5, "250%"}});
  ExpectAll(FormatPercentPad2, "00%", {{0, "00%"}, {0.05, "05%"}, {0.9, "90%"}, {1, "100%"}});
  // Two whole digits and two decimals are the minimum. 0.99999 is 99.999 percent, which rounds up
  // into a third whole digit, while 0.00004 is 0.004 percent and vanishes.
  ExpectAll(FormatPercent2, "00.00%",
            {{0, "00.00%"},
             {0.0512, "05.12%"},
             {0.5, "50.00%"},
             {1, "100.00%"},
             {0.123456, "12.35%"},
             {0.99999, "100.00%"},
             {0.00004, "00.00%"},
             {-0.0512, "-05.12%"}});
}

// Only digits before the point are counted: "-123" has four characters but three digits, so it
// gets no comma, and the decimals of "1234.5678" stay ungrouped.
TEST(FormatTest, WithThousandsGroupsTheWholePart) {
  const struct {
    const char* number;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"0", "0"},
      {"123", "123"},
      {"1234", "1,234"},
      {"100000", "100,000"},
      {"1234567", "1,234,567"},
      {"-123", "-123"},
      {"-1234", "-1,234"},
      {"1234.5678", "1,234.5678"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithThousands(c.number), c.expected) << c.number;
}

// Fixed form lasts up to 15 whole digits and down to 0.0001; 1e15 and 0.00001 take an exponent of
// at least two digits. Fifteen digits also hide binary noise: 0.1 + 0.2 reads "0.3".
TEST(FormatTest, GeneralDoubleUsesFifteenSignificantDigits) {
  ExpectAll(FormatGeneral, "G",
            {{0, "0"},
             {-0.0, "0"},
             {1, "1"},
             {100, "100"},
             {0.1 + 0.2, "0.3"},
             {1234.5, "1234.5"},
             {-1234.5, "-1234.5"},
             {1.0 / 3, "0.333333333333333"},
             {2.0 / 3, "0.666666666666667"},
             {1e14, "100000000000000"},
             {1e15, "1E+15"},
             {123456789012345678.0, "1.23456789012346E+17"},
             {1e100, "1E+100"},
             {0.0001, "0.0001"},
             {0.00001, "1E-05"},
             {-1.5e-7, "-1.5E-07"},
             {std::numeric_limits<double>::infinity(), "Infinity"},
             {std::numeric_limits<double>::quiet_NaN(), "NaN"}});
}

// The digits are the fewest that give the same float back. 123456789 is stored as 123456792, for
// which 1.2345679E8 is enough, so the last place is filled with a zero. The exponent starts at 1e9
// here.
TEST(FormatTest, GeneralFloatIsShortestRoundTrip) {
  const struct {
    float value;
    const char* expected;
  } cases[] = {
      {1300.0f, "1300"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {1.0f / 3, "0.33333334"},
      {1e8f, "100000000"},
      {123456789.0f, "123456790"},
      {1e9f, "1E+09"},
      {3.4028235e38f, "3.4028235E+38"},
      {0.0001f, "0.0001"},
      {1e-5f, "1E-05"},
      {0.0f, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace strikeline
