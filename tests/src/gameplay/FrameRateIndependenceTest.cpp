// A plan ends alike whatever the frame rate and the time scale: the sweep of
// the pointer is as far along as the game time since it began, and a touch
// meets the world between the physics steps it came between, so the same
// plan leaves the same pins at 30, 60 and 144 frames a second, and in the
// tutorial's slow time (a fresh profile) as on a returning player's.
#include <gtest/gtest.h>

#include "GameTypes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "gameplay/HeadlessPlayer.h"
#include "gameplay/UserSaveData.h"

using namespace strikeline;

namespace {

struct Way {
  const char* name;
  float framesPerSecond;
  bool tutorial;  // a fresh profile: the tutorial's hands slow time to a tenth
};

struct Played {
  PlayReport report;
  float slowest = 1;  // the lowest time scale seen
};

Played PlayOneWay(const Way& way, int level, const std::vector<TurnScript>& plan) {
  Runtime run;
  RegisterGameTypes();
  Played out;
  PlayOptions options;
  options.level = level;
  options.frameSeconds = 1.0f / way.framesPerSecond;
  options.onFrame = [&out] { out.slowest = std::min(out.slowest, Time::timeScale()); };
  UserSaveData::Ins()->haveTutorial = way.tutorial;
  UserSaveData::Ins()->tutorialStep = 1;
  out.report = HeadlessPlayer::Play(plan, options);
  return out;
}

}  // namespace

TEST(FrameRateIndependenceTest, ThePlanLeavesTheSamePinsAtAnyFrameRateAndInSlowTime) {
  const Way ways[] = {
      {"60 fps, slow time", 60, true}, {"30 fps", 30, false},           {"60 fps", 60, false},
      {"144 fps", 144, false},         {"30 fps, slow time", 30, true},
  };
  struct Case {
    int level;
    std::vector<TurnScript> plan;
  };
  // Touches that fall between physics steps and between frames; the press
  // past the middle of the sweep (so the tutorial's first hand shows), a
  // whole number of frames at every rate (a press is read at a frame).
  const Case cases[] = {
      {2, {{2.0f / 3, 1.15f, 1.745f}}},
      {16, {{2.0f / 3, 1.15f, 1.713f}}},
      {30, {{2.0f / 3, 1.15f, 1.745f}}},
      {30, {{2.0f / 3, 1.17f, 1.66f}}},
  };
  for (const Case& c : cases) {
    const Played first = PlayOneWay(ways[0], c.level, c.plan);
    EXPECT_LT(first.slowest, 0.5f) << "level " << c.level << ": the tutorial slowed time";
    ASSERT_FALSE(first.report.turns.empty());
    for (const Way& way : ways) {
      const Played other = PlayOneWay(way, c.level, c.plan);
      if (!way.tutorial) {
        EXPECT_EQ(other.slowest, 1.0f) << way.name;
      }
      const PlayReport& a = first.report;
      const PlayReport& b = other.report;
      ASSERT_EQ(a.turns.size(), b.turns.size()) << "level " << c.level << ", " << way.name;
      for (size_t i = 0; i < a.turns.size(); ++i) {
        const std::string where = "level " + std::to_string(c.level) + ", turn " + std::to_string(i) + ", " + way.name;
        EXPECT_EQ(a.turns[i].outcome, b.turns[i].outcome) << where;
        ASSERT_TRUE(a.turns[i].angle && b.turns[i].angle) << where;
        EXPECT_NEAR(*a.turns[i].angle, *b.turns[i].angle, 1e-4) << where;
        EXPECT_NEAR(a.turns[i].scale.value_or(0), b.turns[i].scale.value_or(0), 1e-4) << where;
        EXPECT_EQ(a.turns[i].pinsStanding, b.turns[i].pinsStanding) << where;
        EXPECT_EQ(a.turns[i].diamonds, b.turns[i].diamonds) << where;
      }
      EXPECT_EQ(a.result, b.result) << "level " << c.level << ", " << way.name;
    }
  }
}
