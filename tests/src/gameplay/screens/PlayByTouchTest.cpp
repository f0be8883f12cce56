// The shipped game played headless through touches only, as a finger on a
// phone would: START, the swing control, the touch in the tap zone and its
// release, NEXT. Nothing calls a handler; every press is a finger of the
// touch input, so this is the path the window feeds.
#include <gtest/gtest.h>

#include <iostream>

#include "GameTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/input/TouchInput.h"
#include "gameplay/UserSaveData.h"
#include "support/PlayRobot.h"
#include "support/TempDataDir.h"

using namespace strikeline;

namespace {

class FingerHand : public test::Hand {
 public:
  void Press(Target, Vector2 at) override { TouchInput::Current().FingerDown(0, at); }
  void Release() override { TouchInput::Current().FingerUp(0); }
};

class PlayByTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.emplace();
    RegisterGameTypes();
  }
  void TearDown() override {
    run.reset();
    data_.reset();
  }
  std::optional<test::TempDataDir> data_;  // while a test runs
  std::unique_ptr<Runtime> run = std::make_unique<Runtime>();
};

}  // namespace

TEST_F(PlayByTouchTest, AFingerAloneWinsTheFirstLevelFromStartToNext) {
  ASSERT_TRUE(SceneManager::LoadScene("Boot"));
  FingerHand hand;
  test::PlayRobot robot(hand);
  const double limit = 300;  // seconds of game time
  while (!robot.done() && Time::unscaledTime() < limit) {
    robot.Act();
    run->Step();
  }
  ASSERT_TRUE(robot.done()) << robot.log();
  run->StepSeconds(3);
  EXPECT_EQ(UserSaveData::Ins()->level, 2) << robot.log();
  EXPECT_EQ(robot.runs(), 1) << "following the tutorial's hands wins the first level in one run: " << robot.log();
}
