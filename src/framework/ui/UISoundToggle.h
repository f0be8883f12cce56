// Shows and flips the sound-effect switch (MusicController::IsSfxOn / SetSfxOn).
#pragma once

#include "framework/ui/UISwitchToggle.h"

class UISoundToggle : public UISwitchToggle {
  STRIKELINE_TYPE(UISoundToggle)
 public:
  static void Reflect(strikeline::TypeBuilder<UISoundToggle>& t);

 protected:
  bool IsOn() const override;
  void SetOn(bool isOn) override;
};
