/*
 * Tests a signed whole number of any length, mostly by parsing decimal text, calculating and
 * comparing the text that comes out. Expected values are written out as digits where they exceed
 * the built-in types, and taken from int64_t or double arithmetic where those are exact enough to
 * serve as a reference. Many inputs sit at nine-digit boundaries, where a carry or a lost inner
 * zero would show.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/util/BigNumber.h"

namespace strikeline {
namespace {

TEST(BigNumberTest, TextRoundTripsAndNormalises) {
  // Leading zeros and the sign of "-0" are dropped, so a value has one text form. In 1000000001
  // the zeros in the middle must survive printing.
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"000", "0"},
      {"7", "7"},
      {"007", "7"},
      {"-42", "-42"},
      {"999999999", "999999999"},
      {"1000000000", "1000000000"},
      {"1000000001", "1000000001"},
      {"000000000000000000001", "1"},
      {"1234567890123456789012", "1234567890123456789012"},
      {"-1000000000000000000000000000", "-1000000000000000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BigNumber::Parse(c.text).ToString(), c.expected) << c.text;
  }
}

TEST(BigNumberTest, ParseRejectsAnythingButDigitsWithOptionalMinus) {
  // Parsing takes the whole text or nothing: spaces, a plus sign, a fraction or an exponent are
  // refused and not skipped.
  for (const char* bad : {"", "-", "+5", " 5", "5 ", "1.5", "1e5", "abc", "--1", "12a3", "0x10"}) {
    try {
      BigNumber::Parse(bad);
      ADD_FAILURE() << "accepted \"" << bad << "\"";
    } catch (const std::invalid_argument& error) {
      // The message has to quote the refused text, which also makes an empty one visible.
      EXPECT_NE(std::string(error.what()).find(std::string("\"") + bad + "\""), std::string::npos) << error.what();
    }
  }
}

TEST(BigNumberTest, FromInt64CoversTheWholeRange) {
  // The minimum is the hard case: its positive counterpart does not fit in int64_t, so its size
  // cannot be found by simply negating it.
  for (int64_t value :
       {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{999999999}, int64_t{1000000000}, int64_t{-1000000000000000000},
        std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()}) {
    const BigNumber number(value);
    EXPECT_EQ(number.ToString(), std::to_string(value));
    EXPECT_EQ(number.ToInt64(), value);
    EXPECT_EQ(number.ToDouble(), static_cast<double>(value));
  }
}

TEST(BigNumberTest, FromDoubleTruncatesTowardZeroExactly) {
  // The result is the exact value of the double, not of the literal. The double nearest to 1e30 is
  // 1000000000000000019884624838656, and those are the digits expected.
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {0.9, "0"},
      {-0.9, "0"},
      {2.5, "2"},
      {-2.7, "-2"},
      {123456789.99, "123456789"},
      {9007199254740992.0, "9007199254740992"},          // 2^53
      {18446744073709551616.0, "18446744073709551616"},  // 2^64
      {1e30, "1000000000000000019884624838656"},
      {-1e30, "-1000000000000000019884624838656"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BigNumber::FromDouble(c.value).ToString(), c.expected) << c.value;
  }
  // Every whole double comes back unchanged, up to the largest one.
  for (double value : {1e17, 3.5e22, 1e100, -7.25e200, DBL_MAX, -DBL_MAX}) {
    // Doubles of this size have no fraction, so trunc changes nothing and the comparison is with
    // the value itself.
    EXPECT_EQ(BigNumber::FromDouble(value).ToDouble(), std::trunc(value)) << value;
  }
  // The largest double is about 1.8 * 10^308, which takes 309 digits.
  EXPECT_EQ(BigNumber::FromDouble(DBL_MAX).ToString().size(), 309u);
}

TEST(BigNumberTest, FromDoubleRejectsNonFiniteValues) {
  for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(BigNumber::FromDouble(value), std::invalid_argument);
  }
}

TEST(BigNumberTest, AddAndSubtractAcrossSignsAndLimbs) {
  // The rows carry and borrow through long runs of nines and cross zero from both sides.
  // Subtracting 27 nines from 10^27 has to shrink 28 digits to a plain "1".
  const struct {
    const char* a;
    const char* b;
    const char* sum;
    const char* difference;
  } cases[] = {
      {"999999999", "1", "1000000000", "999999998"},
      {"1000000000", "-1", "999999999", "1000000001"},
      {"-5", "3", "-2", "-8"},
      {"3", "5", "8", "-2"},
      {"0", "-7", "-7", "7"},
      {"999999999999999999999999999", "1", "1000000000000000000000000000", "999999999999999999999999998"},
      {"1000000000000000000000000000", "999999999999999999999999999", "1999999999999999999999999999", "1"},
      {"1000000000000000019884624838656", "1000000000000000019884624838656", "2000000000000000039769249677312", "0"},
      {"-1000000000000000000", "1000000000000000000", "0", "-2000000000000000000"},
  };
  for (const auto& c : cases) {
    const BigNumber a = BigNumber::Parse(c.a);
    const BigNumber b = BigNumber::Parse(c.b);
    EXPECT_EQ((a + b).ToString(), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ((a - b).ToString(), c.difference) << c.a << " - " << c.b;
    // Compared as numbers too: a result that prints correctly but keeps empty leading parts could
    // still differ from the parsed value.
    EXPECT_EQ(a + b, BigNumber::Parse(c.sum));
    EXPECT_EQ(a - b, BigNumber::Parse(c.difference));
  }
  // Zero from a cancelling sum is plain zero, not "-0".
  EXPECT_FALSE((BigNumber(-5) + BigNumber(5)).isNegative());
}

TEST(BigNumberTest, ArithmeticMatchesInt64OnRandomValues) {
  // A fixed seed gives the same values on each run with the same library, so a failure can be
  // repeated.
  std::mt19937_64 random(7);
  // With both values within 2^61, the sum and the difference stay within 2^62, so the int64_t
  // reference cannot overflow.
  std::uniform_int_distribution<int64_t> values(-(int64_t{1} << 61), int64_t{1} << 61);
  for (int i = 0; i < 2000; ++i) {
    const int64_t a = values(random);
    const int64_t b = values(random);
    // ASSERT stops at the first mismatch, so a broken carry does not report thousands of times.
    ASSERT_EQ((BigNumber(a) + BigNumber(b)).ToString(), std::to_string(a + b));
    ASSERT_EQ((BigNumber(a) - BigNumber(b)).ToString(), std::to_string(a - b));
    ASSERT_EQ(BigNumber(a) < BigNumber(b), a < b);
  }
}

TEST(BigNumberTest, ComparesWithAllSixOperators) {
  const struct {
    const char* a;
    const char* b;
    // Negative, zero or positive as a is below, equal to or above b; the six expected results are
    // derived from it. For two negative numbers the longer one is the smaller.
    int order;
  } cases[] = {
      {"0", "0", 0},
      {"-1", "0", -1},
      {"-2", "-1", -1},
      {"999999999", "1000000000", -1},
      {"1000000000000000000000", "999999999999999999999", 1},
      {"-1000000000000000000000", "-999999999999999999999", -1},
      {"123456789123456789", "123456789123456789", 0},
  };
  for (const auto& c : cases) {
    const BigNumber a = BigNumber::Parse(c.a);
    const BigNumber b = BigNumber::Parse(c.b);
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(a == b, c.order == 0);
    EXPECT_EQ(a != b, c.order != 0);
    EXPECT_EQ(a < b, c.order < 0);
    EXPECT_EQ(a <= b, c.order <= 0);
    EXPECT_EQ(a > b, c.order > 0);
    EXPECT_EQ(a >= b, c.order >= 0);
  }
}

TEST(BigNumberTest, ConversionsSaturateAndRound) {
  const BigNumber aboveInt64 = BigNumber(std::numeric_limits<int64_t>::max()) + BigNumber(1);
  EXPECT_EQ(aboveInt64.ToInt64(), std::numeric_limits<int64_t>::max());
  // The negated value is -2^63, which still fits. One less is the first value that has to be held
  // at the minimum.
  EXPECT_EQ((-aboveInt64 - BigNumber(1)).ToInt64(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(BigNumber::Parse("-99999999999999999999999").ToInt64(), std::numeric_limits<int64_t>::min());

  // These 22 digits do not fit a double exactly, so the conversion has to round to the same
  // nearest value as the literal.
  EXPECT_EQ(BigNumber::Parse("1234567890123456789012").ToDouble(), 1.234567890123456789012e21);
  // 400 digits exceed the largest double, and the result is an infinity with the number's sign,
  // not an exception.
  const std::string huge(400, '9');
  EXPECT_EQ(BigNumber::Parse(huge).ToDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(BigNumber::Parse("-" + huge).ToDouble(), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace strikeline
