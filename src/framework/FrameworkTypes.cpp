#include "engine/core/Reflection.h"
#include "framework/audio/HapticManager.h"
#include "framework/core/DontDestroy.h"
#include "framework/core/PoolSystem.h"
#include "framework/ui/ViewManager.h"

void RegisterFrameworkTypes() {
  using strikeline::RegisterType;
  RegisterType<DontDestroy>();
  RegisterType<PoolSystem>();
  RegisterType<ViewManager>();
  RegisterType<HapticManager>();
}
