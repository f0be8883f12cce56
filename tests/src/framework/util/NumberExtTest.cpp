/*
 * Checks how numbers are shortened to a head and a suffix, for doubles, integers and decimal
 * texts, and the table the suffixes come from. Each suffix stands for one more group of three
 * digits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/util/NumberExt.h"

namespace {

TEST(NumberExtTest, ToShortStringOfNumbers) {
  struct Case {
    double value;
    int digit;
    const char* text;
  };
  // The digit argument is how many digits the head may have before another group is dropped:
  // 1234567 gives 1,234K with 6. Dropped digits are cut, not rounded. 1e15 is five groups up, one
  // past T, hence aa. With 2 the number stays plain.
  for (const Case& c : std::vector<Case>{{999, 6, "999"},
                                         {1234, 6, "1,234"},
                                         {123456, 6, "123,456"},
                                         {1234567, 6, "1,234K"},
                                         {1234567890, 6, "1,234M"},
                                         {1000, 3, "1K"},
                                         {1234, 3, "1K"},
                                         {123456, 3, "123K"},
                                         {0, 6, "0"},
                                         {1e15, 3, "1aa"},
                                         {2.5, 6, "3"},  // "F0": halves away from zero
                                         {0.4, 6, "0"},
                                         {1234, 2, "1234"}}) {
    EXPECT_EQ(NumberExt::ToShortString(c.value, c.digit, 0), c.text) << c.value << " " << c.digit;
    // Whole values also go through the integer overload, which must give the same text; 2.5 and
    // 0.4 are left out.
    if (c.value == static_cast<double>(static_cast<int64_t>(c.value))) {
      EXPECT_EQ(NumberExt::ToShortString(static_cast<int64_t>(c.value), c.digit, 0), c.text) << c.value;
    }
  }
  EXPECT_EQ(NumberExt::ToShortString(999, 6, 0), "999");
  EXPECT_EQ(NumberExt::ToShortString(-1234567, 6, 0), "-1,234K");
}

TEST(NumberExtTest, ToShortStringOfTexts) {
  struct Case {
    const char* in;
    int digit, precision;
    const char* out;
  };
  // Decimals are cut as well: 1.234567M shows 1.23 and 12.75 shows 12.7. Exponent notation is read
  // as a number, while empty or non-numeric text comes back unchanged.
  for (const Case& c : std::vector<Case>{{"1234567", 3, 2, "1.23M"},
                                         {"1000", 3, 1, "1.0K"},
                                         {"12.75", 6, 1, "12.7"},
                                         {"1.5E+7", 6, 0, "15,000K"},
                                         {"", 6, 0, ""},
                                         {"abc", 1, 0, "abc"}}) {
    EXPECT_EQ(NumberExt::ToShortString(std::string(c.in), c.digit, c.precision), c.out) << c.in;
  }
  // Numbers below 1000 never show decimals.
  EXPECT_EQ(NumberExt::ToShortString(999.0, 3, 2), "999");
}

TEST(NumberExtTest, CodeTable) {
  const auto& codes = NumberExt::ExponentCodes();
  // Five plain codes, the first of them empty, are followed by the two-letter pairs, so "ba" sits
  // at 5 + 26 = 31.
  ASSERT_EQ(codes.size(), 5u + 26u * 26u);
  EXPECT_EQ(codes[0], "");
  EXPECT_EQ(codes[1], "K");
  EXPECT_EQ(codes[4], "T");
  EXPECT_EQ(codes[5], "aa");
  EXPECT_EQ(codes[6], "ab");
  EXPECT_EQ(codes[31], "ba");
  EXPECT_EQ(codes.back(), "zz");
}

TEST(NumberExtTest, BeyondTheLastCodeTheHeadGrows) {
  // 2044 digits: one group more than the table has codes.
  std::string huge(2044, '0');
  huge[0] = '1';
  const std::string text = NumberExt::ToShortString(huge, 3, 0);
  EXPECT_EQ(text, "1,000zz");
}

}  // namespace
