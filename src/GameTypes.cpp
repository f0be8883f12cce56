/*
 * Gathers the registration functions of the engine and the game's folders into one call, engine
 * types first.
 */
#include "GameTypes.h"

#include "_Core/Scripts/ProfileTypes.h"
#include "engine/EngineTypes.h"

// Each folder lists its own reflected types.
void RegisterFrameworkTypes();
void RegisterGameplayTypes();
void RegisterScreenTypes();
void RegisterServiceTypes();
void RegisterShopWidgetTypes();
void RegisterShopTypes();
void RegisterLuckySpinTypes();
void RegisterBootTypes();

// A new folder's function needs a declaration above and a call here. Nothing here guards against a
// second call, so each function has to bear being repeated.
void RegisterGameTypes() {
  strikeline::RegisterEngineTypes();
  RegisterProfileTypes();
  RegisterFrameworkTypes();
  RegisterGameplayTypes();
  RegisterScreenTypes();
  RegisterServiceTypes();
  RegisterShopWidgetTypes();
  RegisterShopTypes();
  RegisterLuckySpinTypes();
  RegisterBootTypes();
}
