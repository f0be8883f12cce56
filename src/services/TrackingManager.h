// The analytics manager's entry points that the boot sequence and the screens
// call. For now it keeps a trace of the calls; the analytics work sends the
// events to the services behind the same operations.
#pragma once

#include <vector>

#include "framework/core/SingletonMono.h"

class TrackingManager : public SingletonMono<TrackingManager> {
  STRIKELINE_TYPE(TrackingManager)
 public:
  // Starts the analytics services; called once by the boot sequence.
  void InitTracking();
  // Reports the start of a level (its number from 1).
  void sendTrackingLevelStart(int level);

  // The trace.
  int initTrackingCalls = 0;
  std::vector<int> levelStarts;

  void Awake() override;
};
