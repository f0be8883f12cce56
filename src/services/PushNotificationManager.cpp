/*
 * Plans local notifications as one numbered series that is thrown away and rebuilt, never patched.
 * Leaving the game runs clearNotification and then scheduleNotification, which first lets
 * prepareScheduledNotifyForPush refill and space the custom entries, numbers those from 1 and
 * continues the same numbering with default reminders. Coming back only clears. Custom entries
 * hold offsets from the moment of planning, so they turn into real times only while a plan is
 * made. The ids 1 to NOTIFICATION_MAX are what ties planning and cancelling together.
 */
#include "services/PushNotificationManager.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Prefs.h"
#include "engine/util/Random.h"
#include "sdk/notifications/LocalNotifications.h"

using strikeline::Log;
using strikeline::WallTime;
using strikeline::sdk::LocalNotifications;

namespace {

std::tm LocalOf(WallTime t) {
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&secs, &local);
  return local;
}

// hour:00 local time on the day of `t`, `days` days later.
WallTime AtHour(WallTime t, int hour, int days = 0) {
  // mktime reads these fields as local time and normalises them, so a day past the end of the
  // month is fine: the 31st plus 1 becomes the 1st of the next month.
  std::tm local = LocalOf(t);
  local.tm_hour = hour;
  local.tm_min = 0;
  local.tm_sec = 0;
  local.tm_mday += days;
  local.tm_isdst = -1;  // the zone's rules decide on summer time
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string DateTimeText(WallTime t) { return strikeline::Clock::FormatLocal(t, "%Y-%m-%d %H:%M"); }

// A delay as the service takes it: whole seconds, in milliseconds.
int64_t WholeSecondsMs(WallTime::duration d) {
  // The cast cuts towards zero, so 1999 ms becomes 1000 ms and anything under a second becomes 0.
  return std::chrono::duration_cast<std::chrono::seconds>(d).count() * 1000;
}

WallTime::duration Span(PushNotificationManager::TimeSpan s) {
  return std::chrono::duration_cast<WallTime::duration>(s);
}
PushNotificationManager::TimeSpan ToSpan(WallTime::duration d) {
  return std::chrono::duration_cast<PushNotificationManager::TimeSpan>(d);
}

}  // namespace

void PushNotificationManager::Awake() {
  strikeline::DontDestroyOnLoad(gameObject());
  // Starts with an empty list; entries added before Awake are dropped here.
  m_scheduleNotify.emplace();
  Log::Info("ZORVA - INIT PUSH");
  LocalNotifications::ClearShowingNotifications();
}

void PushNotificationManager::initNotification() {
  // Writes only when the flag is not yet 1, so repeated calls leave the stored preference alone.
  // scheduleNotification plans nothing until this has run once.
  if (strikeline::Prefs::GetInt(kAllowKey, 0) != 1) {
    strikeline::Prefs::SetInt(kAllowKey, 1);
    Log::Info("ZORVA - NOTIFY INIT");
  }
}

void PushNotificationManager::addScheduleNotify(TimeSpan time, const std::string& content, const std::string& title,
                                                const std::string& deeplink) {
  // Only offsets below zero are replaced; an offset of exactly zero stays zero.
  if (time < TimeSpan::zero()) time = std::chrono::seconds(5);
  if (!m_scheduleNotify) m_scheduleNotify.emplace();
  // The struct takes title before content, the reverse of the parameters. Both are strings, so a
  // swap would still compile.
  m_scheduleNotify->push_back({time, title, content, deeplink});
}

void PushNotificationManager::clearScheduleNotify() {
  if (m_scheduleNotify) m_scheduleNotify->clear();
}

void PushNotificationManager::prepareScheduledNotifyForPush() {
  // The list must exist before the hook runs: entries the hook adds through addScheduleNotify then
  // land in the same vector that `list` refers to.
  if (!m_scheduleNotify) m_scheduleNotify.emplace();
  std::vector<ScheduleNotifyData>& list = *m_scheduleNotify;
  // With a producer set, the old entries go first, otherwise each pause would add its entries
  // again. Without one, the entries added so far are kept.
  if (OnApplicationHold) {
    list.clear();
    OnApplicationHold();
  }
  // Stable, so entries with equal offsets keep the order in which they were added. The loop below
  // needs the list in rising order.
  std::stable_sort(list.begin(), list.end(),
                   [](const ScheduleNotifyData& a, const ScheduleNotifyData& b) { return a.time < b.time; });
  const WallTime now = strikeline::Clock::UtcNow();
  const TimeSpan gap = std::chrono::minutes(NOTIFICATION_INGAME_DELAY_MINUTES);
  // Starts at the second entry because each one is placed relative to the one before. That one is
  // already in its final place, so delays add up: daytime offsets of 0, 1 and 2 hours become 0, 4
  // and 8.
  for (size_t i = 1; i < list.size(); ++i) {
    const ScheduleNotifyData& prev = list[i - 1];
    ScheduleNotifyData curr = list[i];
    Log::Info("ZORVA - prepareScheduledNotifyForPush1 this " + DateTimeText(now + Span(prev.time)));
    Log::Info("ZORVA - prepareScheduledNotifyForPush1 next " + DateTimeText(now + Span(curr.time)));
    if (curr.time < prev.time || curr.time < prev.time + gap) {
      curr.time = prev.time + gap;
      Log::Info("ZORVA - prepareScheduledNotifyForPush2 next+delay " + DateTimeText(now + Span(curr.time)));
    }
    const WallTime t = now + Span(curr.time);
    const int hour = LocalOf(t).tm_hour;
    // The quiet time runs from 22:00 to 07:59. An entry due at 23:10 moves to 08:00 the next day,
    // one due at 02:00 to 08:00 the same day. The move is always to a later time, so the gap to
    // the previous entry still holds.
    if (hour >= 22 || hour < NOTIFICATION_HOUR) {
      const WallTime morning = AtHour(t, NOTIFICATION_HOUR, hour >= 22 ? 1 : 0);
      curr.time = ToSpan(morning - now);
      Log::Info("ZORVA - prepareScheduledNotifyForPush3 next+8 " + DateTimeText(morning));
    }
    list[i] = curr;
  }
}

std::string PushNotificationManager::RandomText() const {
  // The list is a public field and may have been emptied; then there is no index to draw and the
  // text is empty.
  if (DEFAULT_NOTIFICATION_LIST.empty()) return "";
  return DEFAULT_NOTIFICATION_LIST[strikeline::Random::Range(0, static_cast<int>(DEFAULT_NOTIFICATION_LIST.size()))];
}

void PushNotificationManager::scheduleNotification() {
  if (strikeline::Prefs::GetInt(kAllowKey, 0) != 1) return;
  const LocalNotifications::Batch batch;  // the series is written to the device's plan once
  prepareScheduledNotifyForPush();
  const WallTime now = strikeline::Clock::UtcNow();
  TimeSpan latest{0};
  int id = 1;
  for (const ScheduleNotifyData& custom : *m_scheduleNotify) {
    scheduleNotification(id, WholeSecondsMs(Span(custom.time)), custom.content);
    ++id;
    latest = std::max(latest, custom.time);
  }
  // With no custom entries `latest` is zero and the reference is simply now.
  const WallTime ref = now + Span(latest);
  const int hour = LocalOf(ref).tm_hour;
  int64_t nextMs = 0;
  if (hour < NOTIFICATION_HOUR) {
    const int64_t delay = WholeSecondsMs(AtHour(ref, NOTIFICATION_HOUR) - ref);
    scheduleNotification(id, delay, RandomText());
    ++id;
    nextMs = delay;
  }
  // Not an else of the test above: a reference hour before 08:00 plans both the 08:00 and the
  // 20:00 reminder, and nextMs then holds the later delay.
  if (hour < 20) {
    const int64_t delay = WholeSecondsMs(AtHour(ref, 20) - ref);
    scheduleNotification(id, delay, RandomText());
    ++id;
    nextMs = delay;
  } else {
    // Left at 20:00 or later: the chain starts at 08:00 the next morning, like
    // every other case, rather than with a reminder at once.
    nextMs = WholeSecondsMs(AtHour(ref, NOTIFICATION_HOUR, 1) - ref);
  }
  // The id also counts the 12-hour steps. Leaving at 10:00 without custom entries, id 1 is due in
  // 10 hours at 20:00, id 2 in 10 + 12 = 22 hours at 08:00, id 3 in 34 hours at 20:00. Leaving at
  // 21:00, nextMs is 11 hours and id 1 itself falls on 08:00.
  for (int day = 0; day < NOTIFICATION_DAYS; ++day) {
    scheduleNotification(id, nextMs + static_cast<int64_t>(id - 1) * NOTIFICATION_INTERVAL, RandomText());
    scheduleNotification(id + 1, nextMs + static_cast<int64_t>(id) * NOTIFICATION_INTERVAL, RandomText());
    id += 2;
  }
}

void PushNotificationManager::scheduleNotification(int id, int64_t nextMs, const std::string& text) {
  // Ids past the limit are dropped silently, which is what ends the series. It also keeps every
  // planned id within the range that clearNotification cancels; raise both together through the
  // constant.
  if (id > NOTIFICATION_MAX) return;
  const WallTime due =
      strikeline::Clock::UtcNow() + std::chrono::duration_cast<WallTime::duration>(std::chrono::milliseconds(nextMs));
  Log::Info("ZORVA - scheduleNotification " + std::to_string(id) + "|" + DateTimeText(due) + "|" + text);
  LocalNotifications::SendNotification(id, nextMs, strikeline::Application::productName(), text, {255, 68, 68, 255},
                                       true, true, true, "", "", "default");
}

void PushNotificationManager::scheduleRepeatNotification(int id, int64_t nextMs, int64_t timeOutMs,
                                                         const std::string& text) {
  // The same limit as for single notifications, so clearNotification can reach repeating ones too.
  if (id > NOTIFICATION_MAX) return;
  const WallTime due =
      strikeline::Clock::UtcNow() + std::chrono::duration_cast<WallTime::duration>(std::chrono::milliseconds(nextMs));
  Log::Info("ZORVA - scheduleNotification " + std::to_string(id) + "|" + DateTimeText(due) + "|" + text);
  LocalNotifications::SendRepeatingNotification(id, nextMs, timeOutMs, strikeline::Application::productName(), text,
                                                {255, 68, 68, 255}, true, true, true, "", "", "default");
}

void PushNotificationManager::clearNotification() {
  Log::Info("ZORVA - NOTIFY CLEAR");
  const LocalNotifications::Batch batch;
  for (int id = 1; id <= NOTIFICATION_MAX; ++id) LocalNotifications::CancelNotification(id);
  LocalNotifications::ClearShowingNotifications();
}

// Cancelling and replanning change the device's plan once.
void PushNotificationManager::OnApplicationPause(bool paused) {
  const LocalNotifications::Batch batch;
  // Must come before planning, since both use the same ids; the other way round the new series
  // would be cancelled at once.
  clearNotification();
  if (paused) scheduleNotification();
}

void PushNotificationManager::OnApplicationQuit() {
  // Encloses the batches that the two calls open themselves. A quit may follow a pause, and the
  // clear makes this plan replace the earlier one.
  const LocalNotifications::Batch batch;
  clearNotification();
  scheduleNotification();
}
