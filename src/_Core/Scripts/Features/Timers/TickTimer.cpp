/*
 * Raises an event at a steady interval by comparing game time with the next due time.
 */
#include "_Core/Scripts/Features/Timers/TickTimer.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

void TickTimer::Restart() { nextTickTime_ = strikeline::Time::time() + interval_; }

void TickTimer::Start() { nextTickTime_ = strikeline::Time::time(); }

void TickTimer::Update() {
  const double now = strikeline::Time::time();
  if (nextTickTime_ > now) return;
  onTick.Invoke();
  // Counting from now drops missed ticks: due at 10.0 with interval 0.5, a frame at 11.3 ticks
  // once and sets 11.8.
  nextTickTime_ = now + interval_;
}

void TickTimer::Reflect(strikeline::TypeBuilder<TickTimer>& t) { t.Field("Interval", &TickTimer::interval_); }
