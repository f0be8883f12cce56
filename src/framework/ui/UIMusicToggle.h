// Shows and flips the music switch (MusicController::IsMusicOn / SetMusicOn).
#pragma once

#include "framework/ui/UISwitchToggle.h"

class UIMusicToggle : public UISwitchToggle {
  STRIKELINE_TYPE(UIMusicToggle)
 public:
  static void Reflect(strikeline::TypeBuilder<UIMusicToggle>& t);

 protected:
  bool IsOn() const override;
  void SetOn(bool isOn) override;
};
