// The reflected types of the lucky spin.
#include "_Core/Scripts/Features/LuckySpin/LuckySpinDialog.h"
#include "_Core/Scripts/Features/LuckySpin/SpinSetting.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinInfo.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinItem.h"
#include "_Core/Scripts/Features/LuckySpin/UISpinResult.h"
#include "engine/core/Reflection.h"

// Makes the feature's classes known to the reflection system. SpinConfig and SpinItemConfig, which
// are records, are not in the list: SpinSetting and SpinConfig hold them by value and reach them
// through their own reflected fields.
void RegisterLuckySpinTypes() {
  using strikeline::RegisterType;
  RegisterType<SpinSetting>();
  RegisterType<UISpinController>();
  RegisterType<UISpinItem>();
  RegisterType<UISpinInfo>();
  RegisterType<UISpinInfoContainer>();
  RegisterType<UISpinResult>();
  RegisterType<Spinner>();
  RegisterType<LuckySpinDialog>();
}
