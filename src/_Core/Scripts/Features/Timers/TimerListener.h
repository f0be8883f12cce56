// Watches timers that no widget shows: checks each one every half second of game
// time, so that a timer past its end stops and raises its end callback.
#pragma once

#include <vector>

#include "_Core/Scripts/Features/Timers/TickTimer.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonMono.h"

class Timer;

class TimerListener : public SingletonMono<TimerListener> {
  STRIKELINE_TYPE(TimerListener)
 public:
  std::vector<Timer*> timers;  // watched, in the order they were added (records live for the run)
  strikeline::Ref<TickTimer> tickTimer;

  // Checks the timer at once and watches it from now on (once).
  void Listen(Timer* timer);

  void Awake() override;

 private:
  void OnTick();
};
