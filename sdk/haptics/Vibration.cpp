/*
 * Appends each request to one process-wide list; a single mutex guards every access to it.
 */
#include "sdk/haptics/Vibration.h"

namespace strikeline::sdk {

std::mutex& Vibration::Lock() {
  static std::mutex m;
  return m;
}
std::vector<VibrationRecord>& Vibration::Records() {
  static std::vector<VibrationRecord> records;
  return records;
}

void Vibration::Haptic(HapticTypes type, bool defaultToRegularVibrate) {
  // A request for no pattern leaves no record.
  if (type == HapticTypes::None) return;
  std::lock_guard lock(Lock());
  Records().push_back({false, type, defaultToRegularVibrate});
}

void Vibration::Vibrate() {
  std::lock_guard lock(Lock());
  Records().push_back({true, HapticTypes::None, false});
}

std::vector<VibrationRecord> Vibration::Recorded() {
  // The lock is held until the returned copy is made, so callers read it without locking.
  std::lock_guard lock(Lock());
  return Records();
}

void Vibration::ClearRecorded() {
  std::lock_guard lock(Lock());
  Records().clear();
}

}  // namespace strikeline::sdk
