// Whether the sound settings asset can be loaded. Without it the game runs
// silent: the boot loader reports that once, and the screens then leave the
// music calls that would only repeat the report.
#pragma once

#include <exception>

#include "framework/audio/SoundSetting.h"

inline bool SoundSettingAvailable() {
  try {
    return SoundSetting::Ins() != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}
