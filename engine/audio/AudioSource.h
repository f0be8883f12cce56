// Plays one clip at a time, at its volume, through a mixer group. The
// output group is authored as a mixer asset plus a group name
// ("outputMixer": "Audio/MainMixer", "outputGroup": "Music") or set in code.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace strikeline {

struct Voice;

class AudioSource : public Behaviour {
  STRIKELINE_TYPE(AudioSource)
 public:
  Ref<AudioClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // plays whenever the component is enabled
  Ref<AudioMixer> outputMixer;
  std::string outputGroup;

  // Starts the clip from its beginning (again, when playing).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once beside whatever this source plays.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  AudioMixerGroup* output() const;
  void SetOutput(AudioMixerGroup* group);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  ~AudioSource() override;

  static void Reflect(TypeBuilder<AudioSource>& t);

 private:
  friend class AudioSystem;
  void Release();
  // Copies this source's settings to its voice (under the system's lock).
  void Sync(Voice& v) const;
  std::shared_ptr<Voice> voice_;
  Ref<AudioMixerGroup> outputOverride_;
};

}  // namespace strikeline
