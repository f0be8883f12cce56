#include "_Core/Scripts/UserData/UserTimer.h"

#include "_Core/Scripts/Features/Timers/TimerSetting.h"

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
