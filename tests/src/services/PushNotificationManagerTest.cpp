// Reminder plans at given local times, custom notifications (spacing, the
// night rule, negative offsets), the switch, and the pause and resume handlers.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Runtime.h"
#include "engine/util/TempFolder.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/PushNotificationManager.h"

using namespace strikeline;
using std::chrono::hours;
using std::chrono::minutes;

namespace {

// These tests put the manager under a virtual wall clock, fire its pause, resume and quit
// handlers, and read the resulting plan back from LocalNotifications or from notifications.json in
// a temporary data folder. Times are built and printed in local time, so the expected hours hold
// in whatever zone the tests run. A case starts from local noon or another fixed time, and the
// clock has to be set before the handler runs, because due times are counted from that moment.
WallTime Local(int year, int month, int day, int hour, int minute) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  // A negative value lets mktime work out whether daylight saving applies, so the hour asked for
  // is the hour on the local clock.
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

std::string LocalText(WallTime at) { return Clock::FormatLocal(at, "%m-%d %H:%M"); }

class PushNotificationTest : public ::testing::Test {
 protected:
  // The override in force is remembered here, before the body replaces it; the destructor needs
  // the old value to restore it.
  PushNotificationTest() : previous_(Paths::dataDirOverride()) {
    Paths::SetDataDir(data_.path());
    // Drops values read from the former folder; without it a stored switch could leak into the
    // test.
    Prefs::Reload();
    RegisterGameTypes();
    run_.reset();
    run_ = std::make_unique<Runtime>();
  }
  ~PushNotificationTest() override {
    // The Runtime must end while the data folder still points at the temporary one, so whatever it
    // saves on the way out lands there. The folder itself is removed after this body, with the
    // members.
    run_.reset();
    if (previous_) Paths::SetDataDir(*previous_);
    Prefs::Reload();
  }

  // Plans as the pause handler does at the given local time; the due times, in order.
  std::vector<std::string> PlanAt(WallTime now, bool switchedOn = true) {
    run_->wallClock.UseVirtualClock(now);
    PushNotificationManager* push = PushNotificationManager::Ins();
    // The switched-off test passes false, so that initNotification does not run again after the
    // stored switch was cleared.
    if (switchedOn) push->initNotification();
    push->OnApplicationPause(true);
    return Dues();
  }
  std::vector<std::string> Dues() {
    std::vector<std::string> out;
    for (const sdk::PlannedNotification& n : sdk::LocalNotifications::Planned()) out.push_back(LocalText(n.due));
    return out;
  }

  TempFolder data_;
  std::optional<std::filesystem::path> previous_;
  std::unique_ptr<Runtime> run_;
};

// Each plan holds 14 reminders. Leaving at 10:30 on 5 January gives 20:00 that day, then 08:00 and
// 20:00 on the days after, ending at 08:00 on the 12th. Leaving at 06:00 gives both hours on the
// 5th but only 20:00 on the 6th, so the count and the last entry stay the same.
TEST_F(PushNotificationTest, RemindersAtEightAndTwentyFromTheTimeOfLeaving) {
  struct Case {
    int hour, minute;
    std::vector<std::string> dues;
  };
  const Case cases[] = {
      {10,
       30,
       {"01-05 20:00", "01-06 08:00", "01-06 20:00", "01-07 08:00", "01-07 20:00", "01-08 08:00", "01-08 20:00",
        "01-09 08:00", "01-09 20:00", "01-10 08:00", "01-10 20:00", "01-11 08:00", "01-11 20:00", "01-12 08:00"}},
      // 08:00 tomorrow is not among them.
      {6,
       0,
       {"01-05 08:00", "01-05 20:00", "01-06 20:00", "01-07 08:00", "01-07 20:00", "01-08 08:00", "01-08 20:00",
        "01-09 08:00", "01-09 20:00", "01-10 08:00", "01-10 20:00", "01-11 08:00", "01-11 20:00", "01-12 08:00"}},
      // Left in the evening: the chain starts the next morning, not at once.
      {21,
       15,
       {"01-06 08:00", "01-06 20:00", "01-07 08:00", "01-07 20:00", "01-08 08:00", "01-08 20:00", "01-09 08:00",
        "01-09 20:00", "01-10 08:00", "01-10 20:00", "01-11 08:00", "01-11 20:00", "01-12 08:00", "01-12 20:00"}},
  };
  for (const Case& c : cases) {
    // The old Runtime is destroyed first; assigning the new one directly would build it while the
    // old one is still alive.
    run_.reset();
    run_ = std::make_unique<Runtime>();
    const std::string at = std::to_string(c.hour) + ":" + std::to_string(c.minute);
    EXPECT_EQ(PlanAt(Local(2027, 1, 5, c.hour, c.minute)), c.dues) << "planned at " << at;
    const auto planned = sdk::LocalNotifications::Planned();
    ASSERT_EQ(planned.size(), 14u) << at;
    for (size_t i = 0; i < planned.size(); ++i) {
      // Ids run from 1 in order of due time.
      EXPECT_EQ(planned[i].id, static_cast<int>(i) + 1) << at;
      EXPECT_EQ(planned[i].title, "Strikeline");
      EXPECT_EQ(planned[i].channel, "default");
      const auto& texts = PushNotificationManager::Ins()->DEFAULT_NOTIFICATION_LIST;
      EXPECT_NE(std::find(texts.begin(), texts.end(), planned[i].text), texts.end()) << planned[i].text;
    }
  }
  // The plan is kept where the device's service would keep it.
  std::ifstream file(data_.path() / "notifications.json");
  // The file holds the plan of the last case, 21:15, which is why its first entry is the next
  // morning.
  const nlohmann::json plan = nlohmann::json::parse(file);
  ASSERT_EQ(plan.size(), 14u);
  EXPECT_EQ(plan[0]["id"], 1);
  // Skips "2027-" and keeps the eleven characters from the month to the minute.
  EXPECT_EQ(plan[0]["due"].get<std::string>().substr(5, 11), "01-06T08:00");
}

// Offsets count from noon on 5 January. Offsets of 1 and 2 hours mean 13:00 and 14:00; the second
// is less than four hours after the first and moves to 17:00. Given as 7 and 1 hours they are
// sorted to 13:00 and 19:00, far enough apart to stay. 23:15 and 03:00 both fall in the night and
// move to 08:00, unless the notification is the first one.
TEST_F(PushNotificationTest, CustomNotificationsKeepFourHoursApartAndStayOutOfTheNight) {
  struct Case {
    const char* name;
    std::vector<PushNotificationManager::TimeSpan> offsets;
    std::vector<std::string> dues;  // of the custom ones, in order
  };
  const Case cases[] = {
      {"second too close", {hours(1), hours(2)}, {"01-05 13:00", "01-05 17:00"}},
      {"given out of order", {hours(7), hours(1)}, {"01-05 13:00", "01-05 19:00"}},
      {"late evening", {hours(1), hours(11) + minutes(15)}, {"01-05 13:00", "01-06 08:00"}},
      {"small hours", {hours(1), hours(15)}, {"01-05 13:00", "01-06 08:00"}},
      {"the first is never moved", {hours(11) + minutes(15)}, {"01-05 23:15"}},
      {"negative offset", {-hours(3)}, {"01-05 12:00"}},
  };
  for (const Case& c : cases) {
    run_.reset();
    run_ = std::make_unique<Runtime>();
    run_->wallClock.UseVirtualClock(Local(2027, 1, 5, 12, 0));
    PushNotificationManager* push = PushNotificationManager::Ins();
    for (size_t i = 0; i < c.offsets.size(); ++i) push->addScheduleNotify(c.offsets[i], "custom " + std::to_string(i));
    push->initNotification();
    push->OnApplicationPause(true);
    // Custom notifications take the lowest ids, so with two offsets ids 1 and 2 are the custom
    // ones and the rest are reminders.
    std::vector<std::string> customs;
    for (const sdk::PlannedNotification& n : sdk::LocalNotifications::Planned())
      if (n.id <= static_cast<int>(c.offsets.size())) customs.push_back(LocalText(n.due));
    EXPECT_EQ(customs, c.dues) << c.name;
    // Custom entries count towards the 14; they do not come on top.
    EXPECT_EQ(sdk::LocalNotifications::Planned().size(), 14u) << c.name;
  }
}

TEST_F(PushNotificationTest, ANegativeOffsetIsStoredAsFiveSeconds) {
  PushNotificationManager* push = PushNotificationManager::Ins();
  push->addScheduleNotify(-minutes(10), "soon");
  ASSERT_EQ(push->m_scheduleNotify->size(), 1u);
  EXPECT_EQ(push->m_scheduleNotify->front().time, std::chrono::seconds(5));
}

TEST_F(PushNotificationTest, SwitchedOffNothingIsPlannedButCancellingStillRuns) {
  EXPECT_EQ(PlanAt(Local(2027, 1, 5, 10, 30)).size(), 14u);
  // Cleared after a plan exists, so the next pause has something to cancel.
  Prefs::SetInt(PushNotificationManager::kAllowKey, 0);
  EXPECT_TRUE(PlanAt(Local(2027, 1, 5, 11, 0), false).empty()) << "the old plan is cancelled, no new one is made";
}

TEST_F(PushNotificationTest, PauseAndQuitPlanFromNowAndResumeCancels) {
  run_->wallClock.UseVirtualClock(Local(2027, 1, 5, 10, 30));
  PushNotificationManager::Ins()->initNotification();
  run_->SetPaused(true);
  EXPECT_EQ(Dues().front(), "01-05 20:00");
  run_->SetPaused(false);
  EXPECT_TRUE(Dues().empty()) << "never reminded while playing";
  // An earlier hour than the first pause, so the two plans can be told apart: 20:00 comes first
  // when leaving at 10:30, 08:00 when leaving at 06:00.
  run_->wallClock.UseVirtualClock(Local(2027, 1, 5, 6, 0));
  run_->Quit();
  EXPECT_EQ(Dues().front(), "01-05 08:00");
  // The plan outlives the run: the next run reads it from the device's service.
  run_.reset();
  run_ = std::make_unique<Runtime>();
  EXPECT_EQ(Dues().size(), 14u);
}

// Each handler cancels and replans up to 28 changes; the device's plan file is
// written once per handler (none when nothing changed) and holds the whole plan.
TEST_F(PushNotificationTest, EachPauseResumeAndQuitWritesThePlanOnce) {
  run_->wallClock.UseVirtualClock(Local(2027, 1, 5, 10, 30));
  PushNotificationManager::Ins()->initNotification();
  struct Step {
    const char* name;
    std::function<void()> act;
    int writes;
    size_t planned;
  };
  // The order matters: each step starts from the plan the one before it left. A second pause
  // replaces 14 entries by 14 new ones in one write, and a second resume finds nothing to cancel
  // and writes nothing.
  const Step steps[] = {
      {"first pause", [&] { run_->SetPaused(true); }, 1, 14},
      {"pause over a plan", [&] { run_->SetPaused(true); }, 1, 14},
      {"resume", [&] { run_->SetPaused(false); }, 1, 0},
      {"resume with nothing planned", [&] { run_->SetPaused(false); }, 0, 0},
      {"pause", [&] { run_->SetPaused(true); }, 1, 14},
      {"quit", [&] { run_->Quit(); }, 1, 14},
  };
  for (const Step& step : steps) {
    // Taken as a difference, so writes made before the step do not count.
    const int before = sdk::LocalNotifications::PlanWrites();
    step.act();
    EXPECT_EQ(sdk::LocalNotifications::PlanWrites() - before, step.writes) << step.name;
    const auto planned = sdk::LocalNotifications::Planned();
    ASSERT_EQ(planned.size(), step.planned) << step.name;
    std::ifstream file(data_.path() / "notifications.json");
    // Also read after the step that writes nothing: the file must still be there as valid JSON, an
    // empty list, because parse throws on empty input.
    const nlohmann::json saved = nlohmann::json::parse(file);
    ASSERT_EQ(saved.size(), planned.size()) << step.name;
    for (size_t i = 0; i < planned.size(); ++i) {
      EXPECT_EQ(saved[i]["id"], planned[i].id) << step.name;
      EXPECT_EQ(saved[i]["due_unix_ms"],
                std::chrono::duration_cast<std::chrono::milliseconds>(planned[i].due.time_since_epoch()).count())
          << step.name;
      EXPECT_EQ(saved[i]["text"], planned[i].text) << step.name;
    }
  }
}

}  // namespace
