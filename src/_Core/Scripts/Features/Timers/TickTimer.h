// Ticks every Interval seconds of scaled game time, starting with the first frame
// after it starts; a frozen game time (time scale 0) holds the ticks.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class TickTimer : public strikeline::Behaviour {
  STRIKELINE_TYPE(TickTimer)
 public:
  float Interval() const { return interval_; }
  void SetInterval(float value) { interval_ = value; }
  double NextTickTime() const { return nextTickTime_; }

  strikeline::Event<> onTick;

  // The next tick one Interval from now.
  void Restart();

  void Start() override;
  void Update() override;

  static void Reflect(strikeline::TypeBuilder<TickTimer>& t);

 private:
  float interval_ = 1;
  double nextTickTime_ = 0;  // seconds of game time
};
