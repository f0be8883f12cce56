// Drives the phone's vibration for hits and failures, while the haptic
// switch is on (it starts on in every run and is not saved).
#pragma once

#include "framework/core/SingletonMono.h"
#include "sdk/haptics/Vibration.h"

using HapticTypes = strikeline::sdk::HapticTypes;

class HapticManager : public SingletonMono<HapticManager> {
  STRIKELINE_TYPE(HapticManager)
 public:
  bool IsHapticAvailable() const { return isHapticAvailable_; }
  void SetIsHapticAvailable(bool on) { isHapticAvailable_ = on; }

  // The pattern of that kind, never falling back to a plain vibration
  // (`fallback` is not used).
  void DoHaptic(HapticTypes type, bool fallback);
  void DoVibrate();
  void SwitchHaptic() { isHapticAvailable_ = !isHapticAvailable_; }

 private:
  bool isHapticAvailable_ = true;
};
