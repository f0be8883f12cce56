// Loading step: starts the analytics services.
#pragma once

#include "boot/LoadingStep.h"

class InitTracking : public LoadingStep {
  STRIKELINE_TYPE(InitTracking)
 public:
  // The TrackingManager's InitTracking() (if there is one), then `onDone` at once.
  void DoLoad(Action onDone) override;
};
