// Frame time of the running game. Scaled time drives gameplay, routines and
// tweens; unscaled time keeps running while the time scale is 0.
#pragma once

#include <cstdint>

namespace strikeline {

struct TimeState {
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real (or headless virtual) seconds since start
  double fixedTime = 0;     // scaled seconds of physics steps run
  float deltaTime = 0;      // scaled seconds of this frame
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the physics catches up on
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

// Reads the current runtime's time, as the hooks see it.
class Time {
 public:
  // Inside a physics step this is the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static double time();
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static uint64_t frameCount();
};

}  // namespace strikeline
