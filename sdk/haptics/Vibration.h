// Stand-in for the phone's vibration library: haptic patterns by kind and a
// plain vibration. Nothing vibrates here; every request is recorded, in
// order, so that tests and the desktop front end can see what the game asked.
#pragma once

#include <mutex>
#include <vector>

namespace strikeline::sdk {

// The pattern kinds, with the library's numeric values.
enum class HapticTypes {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  None = 7,
};

struct VibrationRecord {
  bool plain;        // a plain vibration rather than a pattern
  HapticTypes type;  // the pattern (None for a plain vibration)
  bool fellBack;     // the pattern was asked with falling back to a plain vibration
  friend bool operator==(const VibrationRecord&, const VibrationRecord&) = default;
};

class Vibration {
 public:
  // A haptic pattern; `defaultToRegularVibrate` asks for a plain vibration
  // where the device has no haptics (this stand-in has them always).
  static void Haptic(HapticTypes type, bool defaultToRegularVibrate = false);
  static void Vibrate();

  static std::vector<VibrationRecord> Recorded();
  static void ClearRecorded();

 private:
  static std::mutex& Lock();
  static std::vector<VibrationRecord>& Records();
};

}  // namespace strikeline::sdk
