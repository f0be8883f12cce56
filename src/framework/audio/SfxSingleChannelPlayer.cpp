/*
 * Adds its source to a named channel while enabled, and starts it only if AudioChannelManager
 * reports that channel as quiet.
 */
#include "framework/audio/SfxSingleChannelPlayer.h"

#include "engine/core/FieldCodec.h"
#include "framework/audio/AudioChannelManager.h"

void SfxSingleChannelPlayer::OnEnable() {
  if (auto* m = AudioChannelManager::Ins()) m->RegisterChannel(channel, audioSource.get());
}

// The channel and source must be the ones registered in OnEnable, so neither should change while
// this is enabled.
void SfxSingleChannelPlayer::OnDisable() {
  if (auto* m = AudioChannelManager::Ins()) m->UnregisterChannel(channel, audioSource.get());
}

void SfxSingleChannelPlayer::Play() {
  auto* m = AudioChannelManager::Ins();
  // An unregistered channel counts as playing, so Play() depends on registration having come
  // first.
  if (!m || m->IsChannelPlaying(channel)) return;
  if (auto* source = audioSource.get()) source->Play();
}

void SfxSingleChannelPlayer::Reflect(strikeline::TypeBuilder<SfxSingleChannelPlayer>& t) {
  t.Field("channel", &SfxSingleChannelPlayer::channel).Field("audioSource", &SfxSingleChannelPlayer::audioSource);
}
