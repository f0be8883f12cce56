// The level bot's search against a made-up level whose rules are known: the
// tap zone between 1.0 and 1.3 s after Play, the scale growing with a later
// let-go, and the pins all falling only for one narrow band of aims (fewer
// the further off it).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>

#include "gameplay/LevelBot.h"

namespace {

struct FakeLevel {
  float bestAim = 0.62f;
  float aimTolerance = 0.015f;
  int maxTurn = 4;
  // When set, what the first turn leaves falls on a later turn only for aims
  // in this band (the leftover pins stand elsewhere than the rack did).
  std::optional<std::pair<float, float>> leftover;
  // From this let-go on, the first turn's band of aims is 0.1 s either side.
  std::optional<float> wideFrom;
  // When set, the run is strong enough only from this let-go on (past any
  // scale the bot aims for).
  std::optional<float> strongFrom;
  int plays = 0;

  PlayReport operator()(int level, const std::vector<TurnScript>& plan) {
    ++plays;
    PlayReport r;
    r.level = level;
    r.pinsTotal = 10;
    int standing = 10;
    for (size_t i = 0; i < plan.size() && i < static_cast<size_t>(maxTurn); ++i) {
      const TurnScript& t = plan[i];
      TurnReport turn;
      turn.turn = static_cast<int>(i);
      const bool inZone = t.down && *t.down >= 1.0f && *t.down <= 1.3f && t.up && *t.up < 2.0f;
      if (inZone) {
        turn.outcome = "launched";
        turn.scale = std::fabs(*t.up - 1.15f) / 0.45f;
        // The further off the line, the more pins stay up.
        const float off = std::fabs(t.aim - bestAim);
        const float tolerance = wideFrom && *t.up >= *wideFrom ? 0.1f : aimTolerance;
        const bool strong = strongFrom ? *t.up >= *strongFrom : *turn.scale >= 0.9f && *turn.scale <= 1.35f;
        if (leftover && i > 0)
          standing = strong && t.aim >= leftover->first && t.aim <= leftover->second ? 0 : standing;
        else if (strong && off <= tolerance)
          standing = 0;
        else if (strong || strongFrom)  // with strongFrom the aim still tells in the pins left
          standing = std::min(standing, 1 + static_cast<int>(off / 0.02f));
      } else {
        turn.outcome = "failed";
      }
      turn.pinsStanding = standing;
      r.turns.push_back(turn);
      if (standing == 0) {
        r.result = "win";
        r.stars = i <= 1 ? 3 : (i == 2 ? 2 : 1);
        return r;
      }
    }
    if (plan.size() >= static_cast<size_t>(maxTurn)) r.result = "loss";
    return r;
  }
};

}  // namespace

TEST(LevelBotTest, PlansAreWrittenAsSimReadsThem) {
  const TurnScript t{0.55f, 1.15f, 1.643f};
  const std::string text = LevelBot::Format(t);
  EXPECT_EQ(text, "0.550:1.150:1.643");
  const TurnScript back = LevelBot::Parse(text);
  EXPECT_EQ(back.aim, 0.55f);
  EXPECT_EQ(back.down, 1.15f);
  EXPECT_EQ(back.up, 1.643f);
  EXPECT_EQ(LevelBot::Format({0.5f, std::nullopt, std::nullopt}), "0.500");
}

TEST(LevelBotTest, FindsTheTouchTheLetGoAndTheNarrowAim) {
  FakeLevel level;
  const LevelBot::Trial trial = [&level](int n, const std::vector<TurnScript>& plan) { return level(n, plan); };
  const LevelBot::Solution s = LevelBot::Solve(7, trial);
  EXPECT_TRUE(s.cleared);
  EXPECT_EQ(s.level, 7);
  ASSERT_EQ(static_cast<int>(s.plan.size()), s.turnsUsed);
  EXPECT_EQ(s.trials, level.plays);
  // Replaying the plan gives what the bot reported.
  std::vector<TurnScript> plan;
  for (const auto& text : s.plan) plan.push_back(LevelBot::Parse(text));
  const PlayReport again = level(7, plan);
  EXPECT_EQ(again.result, "win");
  EXPECT_EQ(again.stars, s.stars);
}

TEST(LevelBotTest, ARackThatFallsOnlyToALateLetGoIsClearedInTheFirstTurn) {
  FakeLevel level;
  level.strongFrom = 1.78f;  // the scale line gives 1.735 s for the strongest scale it aims for
  const LevelBot::Trial trial = [&level](int n, const std::vector<TurnScript>& plan) { return level(n, plan); };
  const LevelBot::Solution s = LevelBot::Solve(4, trial);
  EXPECT_TRUE(s.cleared);
  EXPECT_EQ(s.turnsUsed, 1);
  ASSERT_FALSE(s.plan.empty());
  EXPECT_GE(*LevelBot::Parse(s.plan.front()).up, 1.78f);
}

TEST(LevelBotTest, AnUnclearableLevelIsReportedAsLostWithinItsTurns) {
  FakeLevel level;
  level.aimTolerance = -1;  // no aim clears
  level.maxTurn = 2;
  const LevelBot::Trial trial = [&level](int n, const std::vector<TurnScript>& plan) { return level(n, plan); };
  const LevelBot::Solution s = LevelBot::Solve(3, trial);
  EXPECT_FALSE(s.cleared);
  EXPECT_EQ(s.stars, 0);
  EXPECT_EQ(s.turnsUsed, 2);
}

TEST(LevelBotTest, AShakyPlayerAimsEachTurnAtWhatIsLeftAndEarnsFewerStarsTheWorseTheAim) {
  FakeLevel level;
  level.leftover = std::pair{0.2f, 0.45f};  // far from the first turn's aim of 0.62
  const LevelBot::Trial trial = [&level](int n, const std::vector<TurnScript>& plan) { return level(n, plan); };
  const LevelBot::Solution best = LevelBot::Solve(5, trial);
  ASSERT_EQ(best.stars, 3);
  const LevelBot::Difficulty d = LevelBot::Measure(best, trial);
  ASSERT_EQ(d.starsByAimError.size(), 5u);
  EXPECT_EQ(d.starsByAimError.front().first, 0.0);
  EXPECT_EQ(d.starsByAimError.front().second, 3.0);
  // Every error misses the narrow first turn; a player who kept aiming at the
  // rack would never clear, one who aims at the leftover band does.
  EXPECT_GT(d.starsByAimError[1].second, 1.0);
  EXPECT_LT(d.starsByAimError[1].second, 3.0);
  for (size_t i = 1; i < d.starsByAimError.size(); ++i)
    EXPECT_LE(d.starsByAimError[i].second, d.starsByAimError[i - 1].second) << "error " << d.starsByAimError[i].first;
  // 0.3 s off the band's edge: nothing left falls any more.
  EXPECT_EQ(d.starsByAimError.back().second, 0.0);
  EXPECT_EQ(d.samples, level.plays - best.trials);
}

TEST(LevelBotTest, TheMapHoldsEveryAimAndLetGoAndTheWindowIsTakenAtTheBestLetGo) {
  FakeLevel level;
  const LevelBot::Trial trial = [&level](int n, const std::vector<TurnScript>& plan) { return level(n, plan); };
  const LevelBot::Solution best = LevelBot::Solve(9, trial);
  ASSERT_TRUE(best.cleared);
  const TurnScript first = LevelBot::Parse(best.plan.front());
  // A let-go step after the bot's, far more aims clear than at its own.
  level.wideFrom = *first.up + 0.03f;
  const int before = level.plays;
  const LevelBot::Difficulty d = LevelBot::Measure(best, trial);
  EXPECT_EQ(d.samples, level.plays - before);
  const LevelBot::SweetSpotMap& map = d.map;
  EXPECT_EQ(map.level, 9);
  EXPECT_EQ(map.pinsTotal, 10);
  EXPECT_EQ(map.down, *first.down);
  ASSERT_EQ(map.aims.size(), 17u);
  EXPECT_FLOAT_EQ(map.aims.front(), 0.30f);
  EXPECT_FLOAT_EQ(map.aims.back(), 0.70f);
  ASSERT_EQ(map.pins.size(), map.letGos.size());
  // Rows by 0.05 s through the bot's let-go, from just after the touch to the
  // first let-go held too long (2 s here), which launches at no aim.
  bool own = false;
  for (size_t r = 0; r < map.letGos.size(); ++r) {
    own = own || std::fabs(map.letGos[r] - *first.up) < 1e-4f;
    if (r > 0) {
      EXPECT_NEAR(map.letGos[r] - map.letGos[r - 1], 0.05f, 1e-4f);
    }
    EXPECT_GT(map.letGos[r], map.down);
    ASSERT_EQ(map.pins[r].size(), map.aims.size());
    // Each cell is what that one turn does.
    for (size_t c = 0; c < map.aims.size(); ++c) {
      const PlayReport play = level(9, {{map.aims[c], first.down, map.letGos[r]}});
      const int pins = play.turns.front().outcome == "launched" ? play.turns.front().pinsStanding : -1;
      EXPECT_EQ(map.pins[r][c], pins) << "let-go " << map.letGos[r] << ", aim " << map.aims[c];
    }
  }
  EXPECT_TRUE(own);
  EXPECT_LT(map.letGos.front() - 0.05f, map.down);
  EXPECT_GE(map.letGos.back(), 2.0f);
  EXPECT_LT(map.letGos.back(), 2.05f);
  for (int p : map.pins.back()) {
    EXPECT_EQ(p, -1);
  }
  // Aims 0.52-0.72 s by 0.02 clear at the wide let-go; one or two at the bot's.
  EXPECT_GE(d.strikeLetGo, *level.wideFrom);
  EXPECT_NEAR(d.strikeWindow, 0.22, 0.021);
  ASSERT_TRUE(d.strikeAim);
  EXPECT_NEAR(*d.strikeAim, 0.62, 0.011);
  // Held from 2 s on, the run fails: the edge to within 2 ms.
  ASSERT_TRUE(d.heldTooLongAt);
  EXPECT_LT(*d.heldTooLongAt, 2.0f);
  EXPECT_GT(*d.heldTooLongAt, 1.997f);
  // After a first turn that leaves pins, only the wide let-go's second turns
  // within 0.1 s of 0.62 clear: 0.55, 0.60, 0.65 and 0.70 of the 27.
  EXPECT_EQ(d.secondTurnFirsts, 4);
  EXPECT_EQ(d.secondTurnCells, 27);
  ASSERT_TRUE(d.secondTurnShare);
  EXPECT_NEAR(*d.secondTurnShare, 4.0 / 27, 1e-9);
}

TEST(LevelBotTest, AFirstTurnThatClearsAimsAtTheMiddleOfItsWindow) {
  FakeLevel level;
  level.wideFrom = 0;  // aims 0.52-0.72 s clear at every let-go; the search tries 0.50 first, then 0.45, 0.55
  const LevelBot::Trial trial = [&level](int n, const std::vector<TurnScript>& plan) { return level(n, plan); };
  const LevelBot::Solution s = LevelBot::Solve(2, trial);
  ASSERT_TRUE(s.cleared);
  ASSERT_EQ(s.plan.size(), 1u);
  EXPECT_NEAR(LevelBot::Parse(s.plan.front()).aim, 0.62f, 0.011f);
  EXPECT_EQ(s.stars, 3);
  EXPECT_EQ(s.trials, level.plays);
}
