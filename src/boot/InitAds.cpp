/*
 * Starts the ad networks as one boot step, then reports done.
 */
#include "boot/InitAds.h"

#include "ads/AdsManager.h"

void InitAds::DoLoad(Action onDone) {
  if (auto* ads = AdsManager::Ins()) ads->InitAds();
  if (onDone) onDone();
}
