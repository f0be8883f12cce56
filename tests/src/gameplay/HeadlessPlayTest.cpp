// The character's touch rules, the launch and the pickups, played through
// the headless player on the shipped levels. Times are game seconds: on the
// shipped lanes the character reaches the tap zone about 1.0 s after Play,
// leaves it about 1.35 s, passes the release zone's centre about 1.58 s and
// leaves that zone about 1.75 s after Play.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/core/Runtime.h"
#include "gameplay/HeadlessPlayer.h"

using namespace strikeline;

namespace {
constexpr float kStraight = 0.5f;  // the pointer's roll passes 0 half way through its first sweep

class HeadlessPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }
  Runtime rt;
};

// Two reports of one play: each turn's angle, scale and pins, and the result.
void ExpectSamePlay(const PlayReport& a, const PlayReport& b) {
  ASSERT_EQ(a.turns.size(), b.turns.size());
  for (size_t i = 0; i < a.turns.size(); ++i) {
    EXPECT_EQ(a.turns[i].angle, b.turns[i].angle);
    EXPECT_EQ(a.turns[i].scale, b.turns[i].scale);
    EXPECT_EQ(a.turns[i].pinsStanding, b.turns[i].pinsStanding);
  }
  EXPECT_EQ(a.result, b.result);
}

struct RuleCase {
  const char* name;
  TurnScript turn;
  const char* outcome;
  float minScale, maxScale;  // when launched
};
}  // namespace

TEST_F(HeadlessPlayTest, TouchAndZonesDecideTheRun) {
  const RuleCase cases[] = {
      {"touch before the tap zone", {kStraight, 0.8f, 1.0f}, "failed", 0, 0},
      {"no touch through the tap zone", {kStraight, std::nullopt, std::nullopt}, "failed", 0, 0},
      {"let go in the release zone", {kStraight, 1.15f, 1.47f}, "launched", 0.85f, 1.15f},
      {"let go before the release zone", {kStraight, 1.15f, 1.30f}, "launched", 0.25f, 0.6f},
      {"hold past the release zone", {kStraight, 1.15f, std::nullopt}, "failed", 0, 0},
  };
  for (const RuleCase& c : cases) {
    Runtime run;  // a fresh game for every case
    RegisterGameTypes();
    const PlayReport report = HeadlessPlayer::Play({c.turn}, 1);
    ASSERT_EQ(report.turns.size(), 1u) << c.name;
    const TurnReport& t = report.turns[0];
    EXPECT_EQ(t.outcome, c.outcome) << c.name;
    if (std::string(c.outcome) == "launched") {
      ASSERT_TRUE(t.scale.has_value()) << c.name;
      EXPECT_GE(*t.scale, c.minScale) << c.name;
      EXPECT_LE(*t.scale, c.maxScale) << c.name;
    } else {
      EXPECT_FALSE(t.scale.has_value()) << c.name;
      EXPECT_EQ(t.pinsStanding, report.pinsTotal) << c.name << ": a failed run stops short of the pins";
    }
  }
}

TEST_F(HeadlessPlayTest, AWellTimedLaunchKnocksMostPinsAndAWeakOneFew) {
  const PlayReport strong = HeadlessPlayer::Play({{kStraight, 1.15f, 1.6f}}, 1);
  ASSERT_EQ(strong.turns.size(), 1u);
  EXPECT_LE(strong.turns[0].pinsStanding, 2);

  Runtime weakRun;
  RegisterGameTypes();
  const PlayReport weak = HeadlessPlayer::Play({{kStraight, 1.15f, 1.25f}}, 1);
  ASSERT_EQ(weak.turns.size(), 1u);
  EXPECT_EQ(weak.turns[0].outcome, "launched");
  EXPECT_GE(weak.turns[0].pinsStanding, weak.pinsTotal - 3);
}

TEST_F(HeadlessPlayTest, TheSamePlayGivesTheSameReport) {
  const std::vector<TurnScript> script = {{0.3f, 1.15f, 1.5f}, {0.6f, 1.15f, 1.6f}};
  const PlayReport a = HeadlessPlayer::Play(script, 1);
  Runtime again;
  RegisterGameTypes();
  const PlayReport b = HeadlessPlayer::Play(script, 1);
  ExpectSamePlay(a, b);
}

TEST_F(HeadlessPlayTest, DiamondsOnTheRunAreCountedOnce) {
  // Level 20 lays a gem just past the tap zone and one on the strike line,
  // both in the way of a straight run; the second character runs over the
  // emptied places.
  const PlayReport report = HeadlessPlayer::Play({{kStraight}, {kStraight}}, 20);
  ASSERT_EQ(report.turns.size(), 2u);
  EXPECT_EQ(report.turns[0].diamonds, 2);
  EXPECT_EQ(report.turns[1].diamonds, 2);
}

TEST_F(HeadlessPlayTest, TheLastGivenTurnIsPlayedToItsEndAndOnlyTurnsThatRanAreReported) {
  // One turn that clears level 1: the level is won in it, and the end view pays.
  const TurnScript strike{kStraight, 1.15f, 1.6f};
  const PlayReport one = HeadlessPlayer::Play({strike}, 1);
  ASSERT_EQ(one.result, "win");
  EXPECT_EQ(one.stars, 3);
  EXPECT_EQ(one.turns.size(), 1u);
  EXPECT_GT(one.coins, 0);

  // The same with turns to spare: nothing is played or reported after the win.
  Runtime again;
  RegisterGameTypes();
  const PlayReport more = HeadlessPlayer::Play({strike, strike, strike}, 1);
  EXPECT_EQ(more.result, "win");
  EXPECT_EQ(more.turns.size(), 1u);
}

TEST_F(HeadlessPlayTest, AReplayOfTheRecordedInputsGivesTheSameReport) {
  const std::vector<TurnScript> script = {{0.3f, 1.15f, 1.5f}, {0.6f, 1.15f, 1.6f}, {0.45f, 0.8f}};
  std::vector<PlayerInput> inputs;
  PlayOptions record;
  record.level = 1;
  record.onInput = [&](const PlayerInput& in) { inputs.push_back(in); };
  const PlayReport a = HeadlessPlayer::Play(script, record);
  ASSERT_FALSE(inputs.empty());
  EXPECT_EQ(inputs.front().kind, "start");

  Runtime again;
  RegisterGameTypes();
  std::vector<PlayerInput> replayed;
  PlayOptions replay;
  replay.level = 1;
  replay.recorded = &inputs;
  replay.onInput = [&](const PlayerInput& in) { replayed.push_back(in); };
  const PlayReport b = HeadlessPlayer::Play(script, replay);
  ASSERT_EQ(replayed.size(), inputs.size());
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(replayed[i].frame, inputs[i].frame) << i;
    EXPECT_EQ(replayed[i].kind, inputs[i].kind) << i;
  }
  ExpectSamePlay(a, b);
}
