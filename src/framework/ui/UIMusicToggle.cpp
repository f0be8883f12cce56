/*
 * Connects the shared switch toggle to the MusicController's music setting; without a controller
 * it reads as off and SetOn does nothing.
 */
#include "framework/ui/UIMusicToggle.h"

#include "engine/core/FieldCodec.h"
#include "framework/audio/MusicController.h"

bool UIMusicToggle::IsOn() const {
  auto* m = MusicController::Ins();
  return m && m->IsMusicOn();
}

void UIMusicToggle::SetOn(bool isOn) {
  if (auto* m = MusicController::Ins()) m->SetMusicOn(isOn);
}

void UIMusicToggle::Reflect(strikeline::TypeBuilder<UIMusicToggle>& t) { ReflectBase(t); }
