/*
 * Keeps its object across scene loads and records each tracking call twice: in a public field and
 * as a log line.
 */
#include "services/TrackingManager.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"

void TrackingManager::Awake() { strikeline::DontDestroyOnLoad(gameObject()); }

void TrackingManager::InitTracking() {
  ++initTrackingCalls;
  strikeline::Log::Info("ZORVA - InitTracking");
}

void TrackingManager::sendTrackingLevelStart(int level) {
  levelStarts.push_back(level);
  strikeline::Log::Info("ZORVA - sendTrackingLevelStart " + std::to_string(level));
}
