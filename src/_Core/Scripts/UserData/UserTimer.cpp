#include "_Core/Scripts/UserData/UserTimer.h"

#include <set>

#include "_Core/Scripts/Features/Timers/Settings/TimerSetting.h"

void UserTimer::OnLoad() {
  for (const TimerConfig& config : TimerSetting::Ins()->timers) FindOrCreate(config.id);
}

Timer* UserTimer::FindOrCreate(int timerId) {
  for (const auto& timer : timers)
    if (timer && timer->Id() == timerId) return timer.get();
  TimerConfig* config = TimerSetting::Ins()->Find(timerId);
  if (!config) return nullptr;
  timers.push_back(std::make_shared<Timer>(*config));
  return timers.back().get();
}

Timer* UserTimer::FindOrCreate(const std::string& name) {
  TimerConfig* config = TimerSetting::Ins()->FindByName(name);
  return config ? FindOrCreate(config->id) : nullptr;
}

void UserTimer::CheckSaved(const UserTimer& record, strikeline::ReadContext& ctx) {
  std::set<int> seen;
  for (size_t i = 0; i < record.timers.size(); ++i)
    if (record.timers[i] && !seen.insert(record.timers[i]->Id()).second) {
      strikeline::JsonStep timers(ctx, "timers");
      strikeline::JsonStep entry(ctx, std::to_string(i));
      ctx.Fail("a timer id listed once, not " + std::to_string(record.timers[i]->Id()) + " again");
    }
}
