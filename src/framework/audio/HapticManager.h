// Placeholder of the haptics manager until the audio and haptics land.
#pragma once

#include <vector>

#include "framework/core/SingletonMono.h"

enum class HapticTypes { Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5, HeavyImpact = 6, None = 7 };

class HapticManager : public SingletonMono<HapticManager> {
  STRIKELINE_TYPE(HapticManager)
 public:
  void DoHaptic(HapticTypes type, bool /*fallback*/) { played.push_back(type); }
  std::vector<HapticTypes> played;
};
