#include "GameTypes.h"

#include "engine/EngineTypes.h"

// Each folder lists its own reflected types.
void RegisterFrameworkTypes();
void RegisterGameplayTypes();

void RegisterGameTypes() {
  strikeline::RegisterEngineTypes();
  RegisterFrameworkTypes();
  RegisterGameplayTypes();
}
