/*
 * Groups audio sources under channel names and tells whether one of a channel's sources is
 * playing.
 */
#include "framework/audio/AudioChannelManager.h"

#include <algorithm>

void AudioChannelManager::RegisterChannel(const std::string& channel, strikeline::AudioSource* source) {
  auto& list = channelMap[channel];
  if (std::find(list.begin(), list.end(), source) == list.end()) list.emplace_back(source);
}

void AudioChannelManager::UnregisterChannel(const std::string& channel, strikeline::AudioSource* source) {
  // The lookup creates the channel if it is missing. Even an emptied channel stays in the map, so
  // it then reads as not playing, unlike one never registered.
  auto& list = channelMap[channel];
  std::erase_if(list, [source](const strikeline::Ref<strikeline::AudioSource>& s) { return s == source; });
}

bool AudioChannelManager::IsChannelPlaying(const std::string& channel) const {
  auto it = channelMap.find(channel);
  if (it == channelMap.end()) return true;
  // References to destroyed sources are skipped, and an empty list gives false.
  return std::any_of(it->second.begin(), it->second.end(),
                     [](const strikeline::Ref<strikeline::AudioSource>& s) { return s && s->isPlaying(); });
}
