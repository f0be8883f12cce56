// One saved countdown on the device's local wall clock. It keeps running while the
// app is closed (its end is an absolute time) and never watches the clock itself:
// whoever shows or uses it checks it (CheckEnd), and a check past the end stops it.
// Starting, extending and stopping write nothing; the timer record reaches storage
// with its next write (quit, pause or ForceSave).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

class TimerConfig;

// Shared from the record, so that a widget can keep the timer it shows past the
// record's own shutdown.
class Timer : public std::enable_shared_from_this<Timer> {
  STRIKELINE_RECORD(Timer)
 public:
  // Ticks of 100 ns, as the times are counted.
  static constexpr int64_t TicksPerSecond = 10'000'000;
  // The end times a timer can have besides 0 (never started): local 1970-01-01 to
  // 2262-01-01, where the run's clock (nanoseconds in 64 bits) can tell them.
  static constexpr int64_t kEarliestEndTime = 621355968000000000;
  static constexpr int64_t kLatestEndTime = 713502432000000000;
  // The local wall clock now (the run's clock, Clock::UtcNow, in the zone's local
  // time) as ticks since the start of year 1.
  static int64_t Now();
  // Local ticks as seconds since the Unix epoch (UTC), in the zone's rules of that time.
  static int64_t ToUnixSeconds(int64_t ticks);

  Timer() = default;
  explicit Timer(const TimerConfig& config);

  int Id() const { return id_; }
  int64_t EndTime() const { return endTime_; }  // ticks
  bool Started() const { return started_; }

  strikeline::Event<> OnStart;   // a start began a run
  strikeline::Event<> OnEnded;   // the timer stopped
  strikeline::Event<> OnExpand;  // a start extended a running expandable timer

  // TimerSetting's configuration of Id, looked up on every use; none once it is gone.
  TimerConfig* Config() const;
  // The end lies before now.
  bool Finished() const { return endTime_ < Now(); }
  // Ticks until the end; negative once it has passed.
  int64_t RemainingTime() const { return endTime_ - Now(); }

  // Start(Config()->duration); nothing without a configuration.
  void Start();
  // Runs for `duration` whole seconds (the fraction is dropped), ending by
  // kLatestEndTime at the latest. An expandable timer adds them to the later of its
  // end and now; a plain one that runs is left alone.
  void Start(float duration);
  void Stop();
  // Stops a started timer whose end has passed.
  void CheckEnd();

  static void Reflect(strikeline::TypeBuilder<Timer>& t);

 private:
  int id_ = 0;
  int64_t endTime_ = 0;
  bool started_ = false;
};
