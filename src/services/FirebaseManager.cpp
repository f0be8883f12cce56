/*
 * Keeps its object across scene loads and records each initialization request.
 */
#include "services/FirebaseManager.h"

#include "engine/core/Objects.h"

void FirebaseManager::Awake() { strikeline::DontDestroyOnLoad(gameObject()); }

void FirebaseManager::InitializeFirebase() {
  ++initializeCalls;
  hasInitFireBase = true;
}
