/*
 * Runs timers against a virtual wall clock, so that starts, extensions, stops and restarts of the
 * app give exact end times. A timer ends when something calls CheckEnd or Stop; the passing of
 * time alone changes neither its state nor its callbacks. Most tests move the clock by hand and
 * then call CheckEnd, while the listener test leaves that to frame stepping. Ticks of TickTimer
 * follow game time instead, which can be frozen. The final test checks that faulty timer assets
 * are rejected on loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "_Core/Scripts/Features/Timers/Settings/TimerSetting.h"
#include "_Core/Scripts/Features/Timers/TickTimer.h"
#include "_Core/Scripts/Features/Timers/TimerListener.h"
#include "_Core/Scripts/UserData/UserTimer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/_Core/ProfileTestSupport.h"

namespace strikeline::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kPlain = 11, kExpandable = 12;
constexpr int64_t kSecond = Timer::TicksPerSecond;
// A fixed start makes expected end times repeatable and gives the restart tests a point to move
// forward or back from.
const WallTime kStart = WallTime(std::chrono::seconds(1798800000));

class TimerTest : public ProfileTest {
 protected:
  TimerTest() {
    WriteCatalogue();
    // Two timers that differ in how they treat a second start: Plain runs 20 s and refuses it,
    // Grow adds another 60 s.
    WriteAsset("TimerSetting", {{"type", "TimerSetting"},
                                {"timers", nlohmann::json::array({{{"id", kPlain}, {"name", "Plain"}, {"duration", 20}},
                                                                  {{"id", kExpandable},
                                                                   {"name", "Grow"},
                                                                   {"duration", 60},
                                                                   {"expandable", true},
                                                                   {"maxDuration", 300}}})}});
    Begin(kStart);
  }
  // A new run whose wall clock starts at `at`.
  void Begin(WallTime at) {
    NewRun();
    // Set before the tests fetch a timer, so that end times are computed from `at` and not from
    // the real clock.
    run().wallClock.UseVirtualClock(at);
  }
  // Dereferences the result directly, so pass configured ids only; an unknown id yields null.
  Timer& Get(int id) { return *UserTimer::Ins()->FindOrCreate(id); }
  // Records the callbacks of a timer by name.
  void Watch(Timer& t) {
    t.OnStart += [this] { calls.push_back("start"); };
    t.OnExpand += [this] { calls.push_back("expand"); };
    t.OnEnded += [this] { calls.push_back("ended"); };
  }
  // Callbacks in the order they were raised. Handlers belong to one timer object, so after a
  // restart the newly loaded timer has to be watched again.
  std::vector<std::string> calls;
};

TEST_F(TimerTest, ANewDeviceWritesTheRecordBeforeTheConfiguredTimersAreMade) {
  UserTimer* record = UserTimer::Ins();
  ASSERT_EQ(record->timers.size(), 2u);
  EXPECT_EQ(record->timers[0]->Id(), kPlain);
  EXPECT_FALSE(record->timers[0]->Started());
  EXPECT_EQ(record->timers[0]->EndTime(), 0);
  // The file still holds an empty list although two timers exist in memory, since they were made
  // after the record was written.
  EXPECT_EQ(OnDisk("UserTimer"), (nlohmann::json{{"timers", nlohmann::json::array()}}));
  EXPECT_EQ(record->FindOrCreate("Grow"), record->timers[1].get());
  EXPECT_EQ(record->FindOrCreate(999), nullptr);
  EXPECT_EQ(record->FindOrCreate("grow"), nullptr);
  EXPECT_EQ(record->timers.size(), 2u) << "unknown ids and names create nothing";
}

TEST_F(TimerTest, APlainTimerRefusesASecondStartDropsTheFractionOfADurationAndEndsByTheLatestEnd) {
  Timer& t = Get(kPlain);
  Watch(t);
  const int64_t t0 = Timer::Now();
  t.Start();
  EXPECT_TRUE(t.Started());
  EXPECT_EQ(t.EndTime(), t0 + 20 * kSecond);
  run().wallClock.Advance(5);
  t.Start();
  // A restart would have moved the end to t0 + 25 s.
  EXPECT_EQ(t.EndTime(), t0 + 20 * kSecond);
  EXPECT_THAT(calls, ElementsAre("start")) << "the second start raises nothing";

  t.Stop();
  // Stopping early pulls the end back from t0 + 20 s to the current moment, t0 + 5 s.
  EXPECT_EQ(t.EndTime(), Timer::Now());
  t.Start(2.7f);
  // The remaining time can be compared exactly because the virtual clock stands still between the
  // two calls; 2.7 s has become 2 s.
  EXPECT_EQ(t.RemainingTime(), 2 * kSecond);
  EXPECT_THAT(calls, ElementsAre("start", "ended", "start"));

  t.Stop();
  t.Start(1e12f);  // past the clock's years
  EXPECT_EQ(t.EndTime(), Timer::kLatestEndTime);
}

TEST_F(TimerTest, AnExpandableTimerAddsToWhatIsLeftAndStartsAfreshOnceStopped) {
  Timer& t = Get(kExpandable);
  Watch(t);
  const int64_t t0 = Timer::Now();
  t.Start();
  run().wallClock.Advance(10);
  t.Start();
  // The first 60 s ran for 10 s, leaving 50 s; adding 60 s gives 110 s from now, which is t0 + 120
  // s.
  EXPECT_EQ(t.EndTime(), t0 + 120 * kSecond);
  EXPECT_THAT(calls, ElementsAre("start", "expand"));

  t.Stop();
  const int64_t stopped = Timer::Now();
  run().wallClock.Advance(30);
  t.Start();
  EXPECT_EQ(t.EndTime(), stopped + 30 * kSecond + 60 * kSecond) << "from now, not from the stop";
  EXPECT_THAT(calls, ElementsAre("start", "expand", "ended", "start"));
}

TEST_F(TimerTest, CheckEndStopsOnlyAStartedTimerPastItsEnd) {
  Timer& t = Get(kPlain);
  Watch(t);
  run().wallClock.Advance(100);
  // Started is checked as well as the end time; otherwise an idle timer would raise "ended" here.
  t.CheckEnd();  // not started, EndTime 0 lies far behind
  EXPECT_THAT(calls, IsEmpty());
  t.Start();
  run().wallClock.Advance(19);
  t.CheckEnd();
  EXPECT_TRUE(t.Started());
  // 19 s plus 1.5 s is 20.5 s, just past the 20 s duration.
  run().wallClock.Advance(1.5);
  t.CheckEnd();
  EXPECT_FALSE(t.Started());
  // The end moves to the time of the check, 0.5 s after the planned one.
  EXPECT_EQ(t.EndTime(), Timer::Now());
  EXPECT_THAT(calls, ElementsAre("start", "ended"));
}

// Measured from kStart, Plain ends at 600 s and Grow at 120 s. The app closes at 300 s and reopens
// at 900 s, so Plain is 300 s overdue, though still marked as started until it is checked.
TEST_F(TimerTest, TimersKeepRunningAcrossARestartWithTheClockMovedForward) {
  Get(kPlain).Start(600);
  Get(kExpandable).Start();
  Get(kExpandable).Start();      // 120 s left
  run().wallClock.Advance(300);  // 300 s and nothing left when the app closes
  // Copied as plain numbers before Quit, to be compared with what the next run loads.
  const int64_t plainEnd = Get(kPlain).EndTime(), grownEnd = Get(kExpandable).EndTime();
  run().Quit();

  Begin(kStart + std::chrono::minutes(15));  // reopened 10 minutes after closing
  Timer& plain = Get(kPlain);
  Watch(plain);
  EXPECT_TRUE(plain.Started()) << "loading checks nothing";
  EXPECT_EQ(plain.EndTime(), plainEnd);
  EXPECT_TRUE(plain.Finished());
  EXPECT_EQ(plain.RemainingTime(), -300 * kSecond);
  EXPECT_EQ(Get(kExpandable).EndTime(), grownEnd);
  plain.CheckEnd();
  EXPECT_FALSE(plain.Started());
  EXPECT_EQ(plain.EndTime(), Timer::Now());
  EXPECT_THAT(calls, ElementsAre("ended"));
}

// Only the saved end counts: it lies at kStart + 20 s and the clock now reads kStart - 3600 s, so
// 3620 s remain.
TEST_F(TimerTest, AClockSetBackBeforeTheStartLeavesTheTimerRunningToItsSavedEnd) {
  Get(kPlain).Start();  // 20 s
  const int64_t end = Get(kPlain).EndTime();
  run().Quit();

  Begin(kStart - std::chrono::hours(1));
  Timer& t = Get(kPlain);
  t.CheckEnd();
  EXPECT_TRUE(t.Started());
  EXPECT_FALSE(t.Finished());
  EXPECT_EQ(t.EndTime(), end) << "the saved end is kept";
  EXPECT_EQ(t.RemainingTime(), (3600 + 20) * kSecond) << "the wait is longer than the duration";
}

TEST_F(TimerTest, TickTimerTicksOnTheFirstFrameThenEveryIntervalOfGameTime) {
  GameObject* holder = GameObject::Create("ticks");
  TickTimer* ticks = holder->AddComponent<TickTimer>();
  ticks->SetInterval(0.5f);
  std::vector<double> at;
  ticks->onTick += [&] { at.push_back(Time::time()); };
  run().StepFrames(1);
  ASSERT_EQ(at.size(), 1u) << "the first frame after it starts ticks";
  run().StepSeconds(1.9);
  // One tick from the first frame and three more within 1.9 s, near 0.5, 1.0 and 1.5 s after it.
  EXPECT_EQ(at.size(), 4u);  // about every half second
  // A tick can only fall on a frame, so each gap may be off by one frame at 60 per second.
  for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.5, 1.0 / 60 + 1e-6);
  Time::SetTimeScale(0);
  const size_t frozen = at.size();
  run().StepSeconds(2.0);
  EXPECT_EQ(at.size(), frozen) << "no ticks while game time is frozen";
}

TEST_F(TimerTest, TheListenerChecksAtOnceThenEveryHalfSecond) {
  Timer& t = Get(kPlain);
  Watch(t);
  t.Start(1);
  TimerListener* listener = TimerListener::Ins();
  EXPECT_FLOAT_EQ(listener->tickTimer->Interval(), 0.5f);
  listener->Listen(&t);
  // Listening twice to the same timer must not add a second entry.
  listener->Listen(&t);
  EXPECT_EQ(listener->timers.size(), 1u);
  // The 1 s timer is overdue by the check near 1.5 s at the latest, and "ended" is raised once
  // although checks go on every half second.
  run().StepSeconds(1.6);
  EXPECT_FALSE(t.Started());
  EXPECT_THAT(calls, ElementsAre("start", "ended"));
}

// The error names the file and the JSON path of the bad value, with entries counted from 0. For a
// shared id the later entry is blamed, hence /timers/1/id.
TEST_F(TimerTest, AuthoredTimersWithNegativeLengthsOrSharedIdsAreRefused) {
  const std::pair<nlohmann::json, const char*> cases[] = {
      {nlohmann::json::array({{{"id", 1}, {"duration", -5}}}), "/timers/0/duration"},
      {nlohmann::json::array({{{"id", 1}, {"maxDuration", -1}}}), "/timers/0/maxDuration"},
      {nlohmann::json::array({{{"id", 1}}, {{"id", 1}}}), "/timers/1/id"}};
  for (const auto& [timers, path] : cases) {
    SCOPED_TRACE(path);
    WriteAsset("TimerSetting", {{"type", "TimerSetting"}, {"timers", timers}});
    // A new run after writing the asset makes Ins() below load this case's timers.
    Begin(kStart);
    try {
      // The setting is loaded on first access, so the exception comes from here and the call must
      // sit inside the try.
      TimerSetting::Ins();
      ADD_FAILURE() << "accepted";
    } catch (const AssetError& e) {
      EXPECT_EQ(e.file, "TimerSetting.json");
      EXPECT_EQ(e.jsonPath, path);
    }
  }
}

}  // namespace
}  // namespace strikeline::test
