// Named channels of audio sources, so that a sound on a channel can wait
// for the others on it to finish.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/core/SingletonMono.h"

class AudioChannelManager : public SingletonMono<AudioChannelManager> {
  STRIKELINE_TYPE(AudioChannelManager)
 public:
  std::map<std::string, std::vector<strikeline::Ref<strikeline::AudioSource>>> channelMap;

  // Adds the source to the channel (once).
  void RegisterChannel(const std::string& channel, strikeline::AudioSource* source);
  void UnregisterChannel(const std::string& channel, strikeline::AudioSource* source);
  // A channel never registered counts as playing; otherwise, whether any of its sources plays.
  bool IsChannelPlaying(const std::string& channel) const;
};
