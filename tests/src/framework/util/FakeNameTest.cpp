/*
 * Checks the table of names and that random picks come from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/util/Random.h"
#include "framework/util/FakeName.h"

namespace {

TEST(FakeNameTest, TableHoldsDistinctShortPrintableNames) {
  const auto& names = FakeName::nameList();
  ASSERT_EQ(names.size(), 1138u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const auto& name : names) {
    EXPECT_GE(name.size(), 1u);
    EXPECT_LE(name.size(), 20u) << name;
    // The range from space to tilde is printable ASCII, so bytes of multi-byte characters fail.
    EXPECT_TRUE(std::ranges::all_of(name, [](char c) { return c >= ' ' && c <= '~'; })) << name;
  }
}

TEST(FakeNameTest, RandomNameComesFromTheTable) {
  strikeline::Random::InitState(1);
  const auto& names = FakeName::nameList();
  std::set<std::string> drawn;
  for (int i = 0; i < 100; ++i) {
    const std::string name = FakeName::RandomName();
    EXPECT_NE(std::ranges::find(names, name), names.end()) << name;
    drawn.insert(name);
  }
  // With 1138 names, 100 draws repeat only about four times on average, so 80 leaves ample room.
  EXPECT_GT(drawn.size(), 80u);
}

}  // namespace
