// The reflected types of the boot sequence.
#include "boot/BootLoader.h"
#include "boot/BootProgress.h"
#include "boot/InitAds.h"
#include "boot/InitTracking.h"
#include "engine/core/Reflection.h"

void RegisterBootTypes() {
  using strikeline::RegisterType;
  RegisterType<BootLoader>();
  RegisterType<BootProgress>();
  RegisterType<InitAds>();
  RegisterType<InitTracking>();
}
