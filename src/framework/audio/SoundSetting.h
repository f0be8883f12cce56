// The music tracks of the game, loaded once from the asset "SoundSetting":
// { "type": "SoundSetting", "menuMusics": [ { "name": "Menu", "audioClip": "Sounds/MenuMusic" } ],
//   "ingameMusics": [ ... ] }
#pragma once

#include <vector>

#include "framework/audio/MusicConfig.h"
#include "framework/core/SingletonScriptObject.h"

class SoundSetting : public SingletonScriptObject<SoundSetting> {
  STRIKELINE_TYPE(SoundSetting)
 public:
  std::vector<MusicConfig> ingameMusics;
  std::vector<MusicConfig> menuMusics;

  static void Reflect(strikeline::TypeBuilder<SoundSetting>& t);
};
