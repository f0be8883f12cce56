// One music track of the sound settings.
#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "framework/core/BaseData.h"

class MusicConfig : public BaseData {
  STRIKELINE_RECORD(MusicConfig)
 public:
  // The default name lets list entries be made empty and then filled from the asset; the base
  // draws a random id for each one built this way.
  explicit MusicConfig(std::string musicName = "") : BaseData(std::move(musicName)) {}

  strikeline::Ref<strikeline::AudioClip> audioClip;

  static void Reflect(strikeline::TypeBuilder<MusicConfig>& t);
};
