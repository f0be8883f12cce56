/*
 * Keeps the list of voices, works out their gains and moves their positions by one of two clocks.
 * EndFrame copies the sources' settings to their voices and moves them by frame time until MixInto
 * has set deviceDriven_; from then on MixInto moves each voice as it reads it, until DetachDevice.
 * Both drop finished one-shots, while a source's voice stays listed until RemoveVoice. The mutex
 * guards the voices and flags but not sources_, which is used without it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace strikeline {

AudioSystem& AudioSystem::Get() { return Runtime::Current().Module<AudioSystem>(); }

void AudioSystem::SetPaused(bool paused) {
  std::lock_guard lock(lock_);
  paused_ = paused;
}
bool AudioSystem::paused() const {
  std::lock_guard lock(lock_);
  return paused_;
}
void AudioSystem::SetMasterVolume(float volume) {
  std::lock_guard lock(lock_);
  master_ = std::clamp(volume, 0.0f, 1.0f);
  // Gains are stored per voice, so they are redone here for a device mix that comes before the
  // next EndFrame.
  for (auto& v : voices_) v->gain = GainOf(*v, master_);
}
float AudioSystem::masterVolume() const {
  std::lock_guard lock(lock_);
  return master_;
}
bool AudioSystem::deviceDriven() const {
  std::lock_guard lock(lock_);
  return deviceDriven_;
}
void AudioSystem::DetachDevice() {
  std::lock_guard lock(lock_);
  deviceDriven_ = false;
}

std::shared_ptr<Voice> AudioSystem::AddVoice() {
  auto v = std::make_shared<Voice>();
  std::lock_guard lock(lock_);
  voices_.push_back(v);
  return v;
}

void AudioSystem::Prepare(const ClipSamples& clip) const {
  // The call is made for its effect and the result is dropped. deviceDriven takes the lock, so the
  // caller must not hold it.
  if (deviceDriven()) clip.samples();
}

void AudioSystem::RemoveVoice(const std::shared_ptr<Voice>& voice) {
  std::lock_guard lock(lock_);
  std::erase(voices_, voice);
}

void AudioSystem::Watch(AudioSource* source) {
  // A source is listed once however often it plays.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.emplace_back(source);
}

void AudioSystem::PlayOneShot(const AudioClip& clip, float volume, AudioMixerGroup* group) {
  auto v = std::make_shared<Voice>();
  // No other thread can see this voice until it is pushed, so it is filled without the lock;
  // Prepare needs the lock free anyway.
  v->samples = clip.samples();
  Prepare(*v->samples);
  v->volume = std::clamp(volume, 0.0f, 1.0f);
  v->group = group;
  v->oneShot = true;
  v->playing = !v->samples->empty();
  std::lock_guard lock(lock_);
  v->gain = GainOf(*v, master_);
  if (v->playing) voices_.push_back(v);
}

int AudioSystem::playingVoiceCount() const {
  std::lock_guard lock(lock_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const auto& v) { return v->playing; }));
}

float AudioSystem::GainOf(const Voice& v, float master) {
  return v.volume * AudioMixer::GroupGain(v.group.get()) * master;
}

void AudioSystem::Move(Voice& v, double clipSamples) {
  const double size = static_cast<double>(v.samples ? v.samples->size() : 0);
  v.position += clipSamples;
  if (v.position < size) return;
  // The overshoot is carried into the next round: at size 100, 98 + 5 = 103 goes on at 3. An empty
  // clip is kept out because fmod by 0 gives NaN.
  if (v.loop && size > 0) {
    v.position = std::fmod(v.position, size);
  } else {
    v.playing = false;
    // A sound that ran out is left rewound, just as after Stop.
    v.position = 0;
  }
}

void AudioSystem::EndFrame() {
  // References to destroyed sources go first, because the loop below dereferences each one.
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
  const float dt = Time::unscaledDeltaTime();
  std::lock_guard lock(lock_);
  for (const Ref<AudioSource>& s : sources_)
    if (s->voice_) s->Sync(*s->voice_);
  for (auto& v : voices_) {
    v->gain = GainOf(*v, master_);
    // At pitch 1.5, a frame of 0.02 s moves the voice on by 0.03 s of clip.
    if (!deviceDriven_ && !paused_ && v->playing && !v->paused)
      Move(*v, static_cast<double>(dt) * AudioClip::kSampleRate * v->pitch);
  }
  std::erase_if(voices_, [](const auto& v) { return v->oneShot && !v->playing; });
}

void AudioSystem::MixInto(float* stereo, int frames, int sampleRate) {
  if (!stereo || frames <= 0) return;
  // Clearing comes before the early return below, so a paused system hands out silence.
  std::fill(stereo, stereo + static_cast<size_t>(frames) * 2, 0.0f);
  std::lock_guard lock(lock_);
  deviceDriven_ = true;
  if (paused_ || sampleRate <= 0) return;
  // Clip samples per output frame: a device running at twice the clip's rate gives 0.5.
  const double rate = static_cast<double>(AudioClip::kSampleRate) / sampleRate;
  for (auto& v : voices_) {
    if (!v->playing || v->paused || !v->samples || v->samples->empty()) continue;
    const auto& s = v->samples->samples();
    const double step = rate * v->pitch;
    // Move clears playing when the clip ends partway through the buffer, which stops the loop
    // there.
    for (int f = 0; f < frames && v->playing; ++f) {
      const size_t i = static_cast<size_t>(v->position);
      const double frac = v->position - static_cast<double>(i);
      const float a = s[i];
      // After the last sample, a loop blends towards its first sample and other sounds towards
      // zero. With a 0.2, b 0.6 and frac 0.25 the blend is 0.3.
      const float b = i + 1 < s.size() ? s[i + 1] : (v->loop ? s[0] : 0.0f);
      const float sample = static_cast<float>(a + (b - a) * frac) * v->gain;
      stereo[2 * f] += sample;
      stereo[2 * f + 1] += sample;
      Move(*v, step);
    }
  }
  // Clipping waits until all voices are added: 0.8 + 0.7 - 0.6 gives 0.9, where clipping at each
  // step would give 0.4.
  for (int i = 0; i < frames * 2; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
  std::erase_if(voices_, [](const auto& v) { return v->oneShot && !v->playing; });
}

}  // namespace strikeline
