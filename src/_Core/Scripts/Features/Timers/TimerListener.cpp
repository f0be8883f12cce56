/*
 * Polls a list of timers from a TickTimer it adds to its own object, so they end without a widget.
 */
#include "_Core/Scripts/Features/Timers/TimerListener.h"

#include <algorithm>

#include "_Core/Scripts/UserData/Timer.h"
#include "engine/core/GameObject.h"

void TimerListener::Awake() {
  tickTimer = gameObject().AddComponent<TickTimer>();
  tickTimer->SetInterval(0.5f);
  tickTimer->onTick.Clear();
  tickTimer->onTick += [self = strikeline::Ref<TimerListener>(this)] {
    if (self) self->OnTick();
  };
}

void TimerListener::Listen(Timer* timer) {
  if (!timer || std::find(timers.begin(), timers.end(), timer) != timers.end()) return;
  timer->CheckEnd();
  timers.push_back(timer);
}

void TimerListener::OnTick() {
  // CheckEnd can raise an end callback that calls Listen and grows `timers`; iterating over a copy
  // keeps the loop valid.
  const std::vector<Timer*> watched = timers;
  for (Timer* timer : watched) timer->CheckEnd();
}
