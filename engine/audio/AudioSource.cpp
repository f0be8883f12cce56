/*
 * Drives one voice in AudioSystem from a component's fields. Play adds the voice on first use and
 * reuses it afterwards; Stop rewinds it but keeps it, and Release gives it up. The voice is
 * touched under the system's lock, since a device thread may be mixing it. Changed fields reach it
 * through Sync, at Play and then at each EndFrame of the system, while PlayOneShot goes past this
 * voice altogether.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace strikeline {

AudioMixerGroup* AudioSource::output() const {
  // A group set in code wins; without one, the authored mixer and group name decide.
  if (AudioMixerGroup* g = outputOverride_.get()) return g;
  AudioMixer* m = outputMixer.get();
  if (!m) return nullptr;
  // The first group built is a top group, since no parent could exist before it.
  if (outputGroup.empty()) return m->builtGroups().empty() ? nullptr : m->builtGroups().front().get();
  return m->FindGroup(outputGroup);
}

void AudioSource::SetOutput(AudioMixerGroup* group) {
  outputOverride_ = group;
  // Passing null clears only the override, so the mixer and name of the group set last stay in
  // effect.
  if (group) {
    outputMixer = &group->audioMixer();
    outputGroup = group->name();
  }
}

void AudioSource::Sync(Voice& v) const {
  v.volume = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  // A negative pitch becomes 0, which holds the position still; the mix uses the position as an
  // unsigned index, so it must not go below 0.
  v.pitch = std::max(pitch, 0.0f);
  v.loop = loop;
  v.group = output();
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  AudioClip* c = clip.get();
  if (!c) return;
  AudioSystem& system = AudioSystem::Get();
  if (!voice_) voice_ = system.AddVoice();
  system.Watch(this);
  std::shared_ptr<const ClipSamples> samples = c->samples();
  // Has to come before the lock below: Prepare takes the same mutex, which is not recursive, so
  // the order matters.
  system.Prepare(*samples);
  std::lock_guard lock(system.Lock());
  voice_->samples = std::move(samples);
  voice_->position = 0;
  voice_->paused = false;
  // An empty clip leaves the voice set up but not playing.
  voice_->playing = !voice_->samples->empty();
  Sync(*voice_);
  // Sets the gain now, so that a device mix running before the next EndFrame does not use the old
  // one.
  system.RefreshGain(*voice_);
}

void AudioSource::Stop() {
  if (!voice_) return;
  std::lock_guard lock(AudioSystem::Get().Lock());
  voice_->playing = false;
  voice_->paused = false;
  voice_->position = 0;
}

void AudioSource::Pause() {
  if (!voice_) return;
  std::lock_guard lock(AudioSystem::Get().Lock());
  // Only this flag changes: playing stays set, so isPlaying still returns true, and the position
  // is kept for UnPause.
  voice_->paused = true;
}

void AudioSource::UnPause() {
  if (!voice_) return;
  std::lock_guard lock(AudioSystem::Get().Lock());
  voice_->paused = false;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  // The scale is applied before the clamp: volume 0.8 with scale 2 gives 1, not 1.6. The result is
  // fixed for this sound, so later changes to the source do not reach it.
  AudioSystem::Get().PlayOneShot(oneShot, std::clamp(volume * volumeScale, 0.0f, 1.0f) * (mute ? 0.0f : 1.0f),
                                 output());
}

bool AudioSource::isPlaying() const {
  if (!voice_) return false;
  std::lock_guard lock(AudioSystem::Get().Lock());
  return voice_->playing;
}

float AudioSource::time() const {
  if (!voice_) return 0;
  std::lock_guard lock(AudioSystem::Get().Lock());
  return static_cast<float>(voice_->position / AudioClip::kSampleRate);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Release() {
  // Runs from both OnDestroy and the destructor; the second call finds no voice and ends here.
  if (!voice_) return;
  // The source may be destroyed when no runtime is current, so this looks for an existing system
  // instead of calling Get.
  if (Runtime::HasCurrent())
    if (AudioSystem* system = Runtime::Current().FindModule<AudioSystem>()) system->RemoveVoice(voice_);
  voice_.reset();
}

void AudioSource::OnDestroy() { Release(); }
AudioSource::~AudioSource() { Release(); }

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("outputMixer", &AudioSource::outputMixer)
      .Field("outputGroup", &AudioSource::outputGroup);
}

}  // namespace strikeline
