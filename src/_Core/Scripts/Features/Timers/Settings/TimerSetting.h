// The authored timers ("TimerSetting.json"). The ids of the timers other features
// use are named here, so code never spells them twice.
#pragma once

#include <string>
#include <vector>

#include "_Core/Scripts/Features/Timers/Settings/TimerConfig.h"
#include "framework/core/SingletonScriptObject.h"

class TimerSetting : public SingletonScriptObject<TimerSetting> {
  STRIKELINE_TYPE(TimerSetting)
 public:
  // The lucky spin's wait between free spins.
  static constexpr int kFreeSpinTimerId = 1803412075;
  static constexpr const char* kFreeSpinTimerName = "FreeSpin";
  // The lucky spin's premium window after a spin (plain: a running window is not restarted).
  static constexpr int kPremiumTimerId = 1175562093;
  static constexpr const char* kPremiumTimerName = "PremiumSpin";
  // An expandable example: each start adds its duration to what is left, up to its cap.
  static constexpr int kBoostTimerId = 402716539;
  static constexpr const char* kBoostTimerName = "CashBoost";

  std::vector<TimerConfig> timers;  // in authored order

  // The first configuration with that id (exactly that name), or none.
  TimerConfig* Find(int id);
  TimerConfig* FindByName(const std::string& name);

  // Rejects negative durations and ids used twice, naming the entry.
  void OnLoaded() override;

  static void Reflect(strikeline::TypeBuilder<TimerSetting>& t);
};
