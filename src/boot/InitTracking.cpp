/*
 * Starts the analytics services as one boot step, then reports done.
 */
#include "boot/InitTracking.h"

#include "services/TrackingManager.h"

void InitTracking::DoLoad(Action onDone) {
  if (auto* tracking = TrackingManager::Ins()) tracking->InitTracking();
  if (onDone) onDone();
}
