/*
 * Keeps one timer per configured id: loading fills the list from the settings, and both lookups
 * end in the id search, which appends a timer only after finding none. The check on saved data
 * reports repeated ids and end times out of range.
 */
#include "_Core/Scripts/UserData/UserTimer.h"

#include <set>

#include "_Core/Scripts/Features/Timers/Settings/TimerSetting.h"
#include "engine/core/FieldCodec.h"
#include "framework/core/FieldCodecs.h"

void UserTimer::OnLoad() {
  for (const TimerConfig& config : TimerSetting::Ins()->timers) FindOrCreate(config.id);
}

Timer* UserTimer::FindOrCreate(int timerId) {
  for (const auto& timer : timers)
    if (timer && timer->Id() == timerId) return timer.get();
  TimerConfig* config = TimerSetting::Ins()->Find(timerId);
  if (!config) return nullptr;
  // Growing the vector moves only the shared pointers, so pointers returned by earlier calls stay
  // valid.
  timers.push_back(std::make_shared<Timer>(*config));
  return timers.back().get();
}

Timer* UserTimer::FindOrCreate(const std::string& name) {
  TimerConfig* config = TimerSetting::Ins()->FindByName(name);
  return config ? FindOrCreate(config->id) : nullptr;
}

void UserTimer::CheckSaved(const UserTimer& record, strikeline::ReadContext& ctx) {
  std::set<int> seen;
  for (size_t i = 0; i < record.timers.size(); ++i) {
    const Timer* timer = record.timers[i].get();
    // An empty entry is skipped but keeps its index: with one at 0, the next timer is reported
    // under "1".
    if (!timer) continue;
    strikeline::JsonStep timers(ctx, "timers");
    strikeline::JsonStep entry(ctx, std::to_string(i));
    if (!seen.insert(timer->Id()).second)
      ctx.Fail("a timer id listed once, not " + std::to_string(timer->Id()) + " again");
    // Outside these the remaining time overflows and the end cannot be shown.
    const int64_t end = timer->EndTime();
    // 0 is exempt because it marks a timer never started.
    if (end != 0 && (end < Timer::kEarliestEndTime || end > Timer::kLatestEndTime)) {
      strikeline::JsonStep field(ctx, "EndTime");
      ctx.Fail("an end time of 0 (never started) or of the years 1970 to 2262, in ticks of 100 ns from year 1");
    }
  }
}

void UserTimer::Reflect(strikeline::TypeBuilder<UserTimer>& t) { t.Field("timers", &UserTimer::timers); }
