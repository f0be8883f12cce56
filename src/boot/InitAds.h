// Loading step: starts the ad networks.
#pragma once

#include "boot/LoadingStep.h"

class InitAds : public LoadingStep {
  STRIKELINE_TYPE(InitAds)
 public:
  // The AdsManager's InitAds() (if there is one), then `onDone` at once.
  void DoLoad(Action onDone) override;
};
