/*
 * Runs a saved countdown from an absolute end time and a started flag, both measured against local
 * wall-clock ticks. Starting moves the end and raises an event, and a later check past the end
 * stops the timer.
 */
#include "_Core/Scripts/UserData/Timer.h"

#include <chrono>
#include <cmath>

#include "_Core/Scripts/Features/Timers/Settings/TimerSetting.h"
#include "engine/core/Clock.h"
#include "engine/core/FieldCodec.h"

namespace {
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

int64_t EndingBy(int64_t ticks) { return ticks < Timer::kLatestEndTime ? ticks : Timer::kLatestEndTime; }
}  // namespace

int64_t Timer::Now() {
  const strikeline::WallTime now = strikeline::Clock::UtcNow();
  const int64_t utcTicks = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
  return kUnixEpochTicks + utcTicks + strikeline::Clock::LocalOffsetSeconds(now) * TicksPerSecond;
}

// With an offset of one hour, a local reading of 7200 s since 1970 gives 3600.
int64_t Timer::ToUnixSeconds(int64_t ticks) {
  const int64_t local = (ticks - kUnixEpochTicks) / TicksPerSecond;
  // The offset at the local reading itself, then at the moment it names (they differ only near a change).
  int64_t utc = local - strikeline::Clock::LocalOffsetSeconds(strikeline::WallTime(std::chrono::seconds(local)));
  utc = local - strikeline::Clock::LocalOffsetSeconds(strikeline::WallTime(std::chrono::seconds(utc)));
  return utc;
}

Timer::Timer(const TimerConfig& config) : id_(config.id) {}

TimerConfig* Timer::Config() const { return TimerSetting::Ins()->Find(id_); }

void Timer::Start() {
  if (TimerConfig* config = Config()) Start(static_cast<float>(config->duration));
}

void Timer::Start(float duration) {
  // Whole seconds; nonsense (NaN, negative) counts as none, and a huge one stops
  // where end times still fit a tick count.
  double whole = std::isfinite(duration) && duration > 0 ? std::trunc(static_cast<double>(duration)) : 0.0;
  // At this cap the duration is 1e18 ticks, which still fits 64 bits when added to a present-day
  // time; EndingBy then cuts the sum.
  if (whole > 1e11) whole = 1e11;
  const int64_t d = static_cast<int64_t>(whole) * TicksPerSecond;
  TimerConfig* config = Config();
  const int64_t now = Now();
  if (config && config->expandable) {
    // An end 20 s ahead plus a 30 s start gives 50 s; a passed end gives 30 s from now.
    endTime_ = EndingBy((endTime_ > now ? endTime_ : now) + d);
    if (started_) {
      OnExpand.Invoke();
    } else {
      started_ = true;
      OnStart.Invoke();
    }
    return;
  }
  if (started_) return;
  started_ = true;
  endTime_ = EndingBy(now + d);
  OnStart.Invoke();
}

// The state changes before the event, so a listener may start the timer again from OnEnded.
void Timer::Stop() {
  started_ = false;
  endTime_ = Now();
  OnEnded.Invoke();
}

// The started flag keeps a timer that never ran, whose end is 0, from raising OnEnded.
void Timer::CheckEnd() {
  if (started_ && Finished()) Stop();
}

void Timer::Reflect(strikeline::TypeBuilder<Timer>& t) {
  t.Field("Id", &Timer::id_).Field("EndTime", &Timer::endTime_).Field("Started", &Timer::started_);
}
