// One authored countdown: its length and whether starting it again extends it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"
#include "framework/core/BaseData.h"

class TimerConfig {
  STRIKELINE_RECORD(TimerConfig)
 public:
  explicit TimerConfig(std::string timerName = "") : id(BaseData::NewId()), name(std::move(timerName)) {}

  int id;
  std::string name;         // lookup name (TimerSetting::FindByName)
  int64_t duration = 20;    // seconds of one run
  bool autoActive = true;   // nothing reads it
  bool expandable = false;  // starting a running timer extends it instead of being refused
  int64_t maxDuration = 0;  // seconds; the timer widget's cap for expandable timers

  static void Reflect(strikeline::TypeBuilder<TimerConfig>& t);
};
