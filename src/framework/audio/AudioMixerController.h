// Drives one exposed volume parameter (decibels: 0 full, -80 silent) of the
// mixer behind the UI's sound manager, at once or as a fade. A new fade on a
// controller replaces the one in progress.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"

class AudioMixerController : public strikeline::Behaviour {
  STRIKELINE_TYPE(AudioMixerController)
 public:
  static constexpr float kMuted = -80;
  static constexpr float kFull = 0;

  std::string volumeParam;

  void SetVolume(float val);
  // False (and `val` untouched) when the mixer has no such parameter.
  bool GetVolume(float& val) const;
  void Mute() { SetVolume(kMuted); }
  void Unmute() { SetVolume(kFull); }
  // Fades from the current value to `value` over `duration` seconds (scaled
  // time, default easing).
  void SetVolume(float value, float duration);
  void ToMute(float duration) { SetVolume(kMuted, duration); }
  void ToUnmute(float duration) { SetVolume(kFull, duration); }
  bool IsFading() const;

  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<AudioMixerController>& t);

 private:
  void StopFade();
  strikeline::TweenPtr fade_;
};
