// The audio output of a run: every playing sound is a voice with a position
// in its clip and a gain. Headless runs (the default) move the voices on by
// real frame time, so lengths and isPlaying behave as on a device; once a
// device pulls samples through MixInto, the device's clock moves them instead.
//
// MixInto may be called from the audio device's thread: the voices are
// guarded by one lock. Everything else is for the main thread.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeModule.h"

namespace strikeline {

class AudioSource;

// One sound being played. Only read or written under AudioSystem's lock.
struct Voice {
  std::shared_ptr<const ClipSamples> samples;  // read (and so synthesised) only by a device's mix
  double position = 0;                         // in samples of the clip
  float pitch = 1;
  float gain = 1;  // linear, all volumes and groups applied
  bool playing = false;
  bool paused = false;
  bool loop = false;
  bool oneShot = false;  // let go when it ends
  Ref<AudioMixerGroup> group;
  float volume = 1;  // of the sound itself, before the groups
};

class AudioSystem : public RuntimeModule {
 public:
  // The audio of the current runtime, made on first use.
  static AudioSystem& Get();

  // Pauses every voice (the listener's pause); they go on where they were.
  void SetPaused(bool paused);
  bool paused() const;
  // A final gain on everything, 0..1.
  void SetMasterVolume(float volume);
  float masterVolume() const;

  // Called by the audio device: adds `frames` stereo frames (left, right
  // interleaved) at `sampleRate` into `stereo` and moves the voices on.
  // From the first call on, the frame loop no longer moves them.
  void MixInto(float* stereo, int frames, int sampleRate);
  // Back to frame-loop time (a device was closed).
  void DetachDevice();
  bool deviceDriven() const;

  // A sound that needs no component; it ends by itself.
  void PlayOneShot(const AudioClip& clip, float volume, AudioMixerGroup* group);
  int playingVoiceCount() const;

  // For AudioSource.
  std::shared_ptr<Voice> AddVoice();
  // With a device pulling the mix, synthesises `clip` here rather than on
  // the device's thread in the middle of a mix; headless, leaves it as it is.
  void Prepare(const ClipSamples& clip) const;
  void RemoveVoice(const std::shared_ptr<Voice>& voice);
  void Watch(AudioSource* source);
  std::mutex& Lock() const { return lock_; }
  // Recomputes a voice's gain; call with Lock() held.
  void RefreshGain(Voice& voice) const { voice.gain = GainOf(voice, master_); }

  // Gains follow the sources' volumes and the mixers; headless time moves on.
  void EndFrame() override;

 private:
  static float GainOf(const Voice& v, float master);
  static void Move(Voice& v, double clipSamples);
  mutable std::mutex lock_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<Ref<AudioSource>> sources_;
  bool paused_ = false;
  bool deviceDriven_ = false;
  float master_ = 1;
};

}  // namespace strikeline
