// The level rules against made-up tables: a run of levels that holds every
// rule, and each rule broken once by changing one figure.
#include <gtest/gtest.h>

#include <functional>

#include "gameplay/LevelRules.h"

namespace {

// Levels 1-20 that hold every rule: the share falls by a point a level, every
// fifth level clears five points more than the one before, and the windows'
// middles spread over the sweep.
std::vector<LevelRules::Figures> Holding() {
  std::vector<LevelRules::Figures> levels;
  for (int n = 1; n <= 20; ++n) {
    const double breather = n % 5 == 0 ? 0.05 : 0;
    const double share = 0.60 - 0.01 * n + breather;
    levels.push_back({n, true, share, 0.30 - 0.01 * n + breather, 0.30 + 0.019 * n, 0.10, 0.20});
  }
  return levels;
}

std::vector<std::string> Rules(const std::vector<LevelRules::Broken>& broken) {
  std::vector<std::string> rules;
  for (const auto& b : broken) rules.push_back(b.rule);
  return rules;
}

}  // namespace

TEST(LevelRulesTest, ARunThatHoldsEveryRuleBreaksNone) {
  const auto broken = LevelRules::Check(Holding());
  EXPECT_TRUE(broken.empty()) << broken.front().text;
}

TEST(LevelRulesTest, EachRuleBreaksOnTheFigureThatBreaksIt) {
  using Change = std::function<void(std::vector<LevelRules::Figures>&)>;
  struct Case {
    const char* name;
    Change change;
    std::string rule;
    std::vector<int> levels;
  };
  const Case cases[] = {
      {"not cleared", [](auto& l) { l[6].cleared = false; }, "cleared", {7}},
      {"narrow window", [](auto& l) { l[6].window = 0.04; }, "window", {7}},
      {"near holding too long", [](auto& l) { l[6].margin = 0.03; }, "margin", {7}},
      {"no second turn", [](auto& l) { l[6].secondTurn = 0.04; }, "second turn", {7}},
      {"a breather no easier", [](auto& l) { l[9].share = l[8].share; }, "breather", {10}},
      {"a neighbour rises", [](auto& l) { l[6].share = l[5].share + 0.11; }, "rise", {7}},
      {"a block easier than the one before",
       [](auto& l) {
         for (int i = 10; i < 20; ++i) l[i].share += 0.15;
       },
       "fall",
       {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {"a block's windows wider",
       [](auto& l) {
         for (int i = 10; i < 20; ++i) l[i].window += 0.2;
       },
       "fall",
       {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {"one aim strikes on six of twenty",
       [](auto& l) {
         for (int i : {0, 4, 8, 12, 16, 19}) l[i].aim = 0.10 + 0.005 * (i % 3);
       },
       "aim",
       {1, 5, 9, 13, 17, 20}},
  };
  for (const Case& c : cases) {
    auto levels = Holding();
    c.change(levels);
    const auto broken = LevelRules::Check(levels);
    ASSERT_EQ(broken.size(), 1u) << c.name << ": " << testing::PrintToString(Rules(broken));
    EXPECT_EQ(broken.front().rule, c.rule) << c.name;
    EXPECT_EQ(broken.front().levels, c.levels) << c.name << ": " << broken.front().text;
  }
}

TEST(LevelRulesTest, AQuarterOfTheLevelsOnOneAimIsAllowedAndPartBlocksAreNotCompared) {
  auto levels = Holding();
  for (int i : {0, 4, 8, 12, 16}) levels[i].aim = 0.10;  // five of twenty
  EXPECT_TRUE(LevelRules::Check(levels).empty());
  // Levels 11-15 easier than 1-10 on average, but their block is not all there.
  levels = Holding();
  levels.resize(15);
  for (int i = 10; i < 15; ++i) levels[i].share += 0.15;
  EXPECT_TRUE(LevelRules::Check(levels).empty());
  // Of a sample of four, two on one aim say nothing of the run.
  std::vector<LevelRules::Figures> four(levels.begin() + 5, levels.begin() + 9);
  four[0].aim = four[1].aim = 0.5;
  EXPECT_TRUE(LevelRules::Check(four).empty());
  // A missing figure (no window, so no middle or margin) breaks only the window rule.
  levels[2].window = 0;
  levels[2].aim.reset();
  levels[2].margin.reset();
  EXPECT_EQ(Rules(LevelRules::Check(levels)), std::vector<std::string>{"window"});
}
