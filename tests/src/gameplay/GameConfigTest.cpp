/*
 * Checks how a level configuration picks levels, shares out star rewards and refuses broken data.
 * MakeConfig builds small configurations in memory, which the tests then damage in one place.
 * Validate looks at the list as a whole and ValidateMap at one level's map; both refuse by
 * throwing an AssetError, whose text names the field. Tests on the shipped configuration register
 * the game types before asking for it.
 */
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/core/Log.h"
#include "engine/core/ReadContext.h"
#include "gameplay/GameConfig.h"
#include "gameplay/ReleaseZone.h"
#include "gameplay/SpeedUpZone.h"
#include "gameplay/StartPoint.h"

using namespace strikeline;

namespace {
// Level n lands at index n - 1, which the tests count on when they damage an entry. The entries
// have no map.
std::unique_ptr<GameConfig> MakeConfig(int maxLevel, int startAt) {
  auto c = std::make_unique<GameConfig>();
  c->fakeLevelStartAt = startAt;
  for (int n = 1; n <= maxLevel; ++n) {
    LevelConfig l("Level " + std::to_string(n));
    l.level = n;
    c->levelConfigs.push_back(l);
  }
  return c;
}
}  // namespace

TEST(GameConfigTest, LevelsPastTheLastRepeatFromTheFakeStart) {
  Runtime rt;
  auto c = MakeConfig(50, 10);
  struct Case {
    // Levels 10 to 50 form a cycle of 41. So 51 plays 10, 91 plays 10 + 40 = 50, and 92 starts
    // over at 10.
    int saved, played;
  } cases[] = {{1, 1}, {50, 50}, {51, 10}, {52, 11}, {91, 50}, {92, 10}};
  for (auto k : cases) {
    ASSERT_NE(c->GetLevel(k.saved), nullptr) << k.saved;
    EXPECT_EQ(c->GetLevel(k.saved)->level, k.played) << k.saved;
  }
  EXPECT_EQ(c->GetLevel(0), nullptr);
  EXPECT_EQ(c->GetLevel(-3), nullptr);
  // With the start at the last level the cycle is one level long, so each number past 5 plays 5.
  auto same = MakeConfig(5, 5);
  for (int n : {6, 7, 100}) EXPECT_EQ(same->GetLevel(n)->level, 5);
  EXPECT_EQ(c->MaxLevel(), 50);
  EXPECT_TRUE(c->IsLastLevel(50));
}

TEST(GameConfigTest, TheFirstOfTwoEntriesWithOneNumberIsPlayed) {
  Runtime rt;
  auto c = MakeConfig(3, 1);
  LevelConfig twin("Twin");
  twin.level = 2;
  // The twin goes to the end, so a lookup that kept the last match would return it. Validate
  // refuses such a list, but GetLevel works without that check.
  c->levelConfigs.push_back(twin);
  EXPECT_EQ(c->GetLevel(2)->name, "Level 2");
}

TEST(GameConfigTest, StarPercents) {
  Runtime rt;
  LevelConfig l;
  l.oneStarRewardPercent = 0.3f;
  l.twoStarRewardPercent = 0.6f;
  struct Case {
    int star;
    // Three stars give the full share without a field of their own; numbers outside 1 to 3 give 0.
    float percent;
  } cases[] = {{0, 0}, {1, 0.3f}, {2, 0.6f}, {3, 1}, {4, 0}, {-1, 0}};
  for (auto k : cases) EXPECT_FLOAT_EQ(l.GetPercentByStar(k.star), k.percent) << k.star;
}

TEST(GameConfigTest, BrokenInvariantsNameTheField) {
  Runtime rt;
  auto gap = MakeConfig(3, 1);
  // Removing index 1 leaves levels 1 and 3. The highest number, not the count of entries, sets the
  // expected range, so level 2 is named as missing.
  gap->levelConfigs.erase(gap->levelConfigs.begin() + 1);
  try {
    gap->Validate();
    FAIL() << "a gap must be refused";
  } catch (const AssetError& e) {
    EXPECT_EQ(std::string(e.what()),
              "GameConfig.json: /levelConfigs: levels must run from 1 to 3 without gaps: level 2 is missing");
  }
  // Level 4 does not exist among three, so wrapping would have nowhere to start.
  auto start = MakeConfig(3, 4);
  EXPECT_THROW(start->Validate(), AssetError);
  GameConfig empty;
  EXPECT_THROW(empty.Validate(), AssetError);
}

TEST(GameConfigTest, TheShippedConfigurationLoadsAndHoldsThreeLevels) {
  Runtime rt;
  RegisterGameTypes();
  GameConfig* c = GameConfig::Ins();
  ASSERT_NE(c, nullptr);
  EXPECT_GE(c->MaxLevel(), 3);
  EXPECT_NO_THROW(c->Validate());
}

TEST(GameConfigTest, ADuplicatedLevelAndANegativeRewardAreNamed) {
  Runtime rt;
  RegisterGameTypes();
  auto twice = MakeConfig(3, 1);
  // The numbers are now 1, 2, 2. Level 3 is gone as well, yet the message is about the repeat and
  // gives both places.
  twice->levelConfigs[2].level = 2;
  try {
    twice->Validate();
    FAIL() << "a level listed twice must be refused";
  } catch (const AssetError& e) {
    EXPECT_EQ(std::string(e.what()),
              "GameConfig.json: /levelConfigs/2/level: level 2 is listed twice (also at /levelConfigs/1)");
  }
  GameConfig* shipped = GameConfig::Ins();
  ASSERT_NE(shipped, nullptr);
  // The reward is changed in the shared configuration itself, so the old value is kept to be put
  // back at the end.
  const int kept = shipped->levelConfigs[0].reward;
  shipped->levelConfigs[0].reward = -1;
  try {
    shipped->Validate();
    FAIL() << "a negative reward must be refused";
  } catch (const AssetError& e) {
    EXPECT_EQ(std::string(e.what()), "GameConfig.json: /levelConfigs/0/reward: expected a reward of 0 or more");
  }
  shipped->levelConfigs[0].reward = kept;
}

TEST(GameConfigTest, LevelMapsAreLoadedAndCheckedWhenPlayedNotWithTheConfiguration) {
  Runtime rt;
  RegisterGameTypes();
  GameConfig* shipped = GameConfig::Ins();
  ASSERT_NE(shipped, nullptr);
  // This has to come before the next loop, because checking a map loads it.
  for (const LevelConfig& c : shipped->levelConfigs) EXPECT_FALSE(c.mapTemplate.loaded()) << c.level;
  for (const LevelConfig& c : shipped->levelConfigs) EXPECT_NO_THROW(shipped->ValidateMap(c)) << c.level;

  auto config = MakeConfig(2, 1);
  GameObject* map = GameObject::Create("NoTapZone");
  // The map has the other required parts, so the missing tap zone is the one thing left to report.
  map->AddComponent<StartPoint>();
  map->AddComponent<ReleaseZone>();
  map->AddComponent<SpeedUpZone>();
  config->levelConfigs[1].mapTemplate = map;
  try {
    config->ValidateMap(config->levelConfigs[1]);
    FAIL() << "a map without a tap zone must be refused";
  } catch (const AssetError& e) {
    EXPECT_EQ(std::string(e.what()),
              "GameConfig.json: /levelConfigs/1/mapTemplate: level map of level 2: expected one TapZone");
  }
  EXPECT_THROW(config->ValidateMap(config->levelConfigs[0]), AssetError) << "no map at all";
}
