/*
 * Checks title casing and space removal by comparing results with literal text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/util/StringExt.h"

namespace {

TEST(StringExtTest, ToTitleCase) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Words wholly in capitals keep them (NASA), a digit inside a word starts no new one (Abc1def),
  // and the first letter after leading digits is raised (1St).
  for (const Case& c : std::vector<Case>{{"hello world", "Hello World"},
                                         {"hELLO wORLD", "Hello World"},
                                         {"NASA rocket", "NASA Rocket"},
                                         {"dark-wolf_99", "Dark-Wolf_99"},
                                         {"abc1def 1st", "Abc1def 1St"},
                                         {"don't DON'T", "Don't DON't"},
                                         {"", ""}}) {
    EXPECT_EQ(StringExt::ToTitleCase(c.in), c.out) << c.in;
  }
}

TEST(StringExtTest, RemoveSpace) {
  EXPECT_EQ(StringExt::RemoveSpace(" a b  c "), "abc");
  // A tab is kept: removal covers the space character, not all whitespace.
  EXPECT_EQ(StringExt::RemoveSpace("a\tb"), "a\tb");
}

}  // namespace
