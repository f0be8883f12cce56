// Plays its source only while no source of its channel is playing.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SfxSingleChannelPlayer : public strikeline::Behaviour {
  STRIKELINE_TYPE(SfxSingleChannelPlayer)
 public:
  std::string channel;
  strikeline::Ref<strikeline::AudioSource> audioSource;

  void Play();

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<SfxSingleChannelPlayer>& t);
};
