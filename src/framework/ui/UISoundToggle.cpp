/*
 * Connects the shared switch toggle to the MusicController's sound-effect setting; without a
 * controller it reads as off and SetOn does nothing.
 */
#include "framework/ui/UISoundToggle.h"

#include "engine/core/FieldCodec.h"
#include "framework/audio/MusicController.h"

bool UISoundToggle::IsOn() const {
  auto* m = MusicController::Ins();
  return m && m->IsSfxOn();
}

void UISoundToggle::SetOn(bool isOn) {
  if (auto* m = MusicController::Ins()) m->SetSfxOn(isOn);
}

void UISoundToggle::Reflect(strikeline::TypeBuilder<UISoundToggle>& t) { ReflectBase(t); }
