/*
 * Passes vibration requests to the SDK, or drops them while the switch is off.
 */
#include "framework/audio/HapticManager.h"

void HapticManager::DoHaptic(HapticTypes type, bool /*fallback*/) {
  if (isHapticAvailable_) strikeline::sdk::Vibration::Haptic(type, false);
}

void HapticManager::DoVibrate() {
  if (isHapticAvailable_) strikeline::sdk::Vibration::Vibrate();
}
