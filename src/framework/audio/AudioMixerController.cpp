/*
 * Reads and writes one mixer parameter, named by volumeParam. A fade is a float tween that calls
 * the immediate SetVolume at each step, and fade_ holds the running one so that a new fade or the
 * object's destruction can kill it.
 */
#include "framework/audio/AudioMixerController.h"

#include "engine/core/FieldCodec.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISounds.h"

using strikeline::UISoundManager;

// Also the step function of a running fade, so it must not call StopFade().
void AudioMixerController::SetVolume(float val) { UISoundManager::Get().mixer().SetFloat(volumeParam, val); }

bool AudioMixerController::GetVolume(float& val) const {
  return UISoundManager::Get().mixer().GetFloat(volumeParam, val);
}

void AudioMixerController::StopFade() {
  // The handle is moved out first, so fade_ is already empty while Kill runs.
  const strikeline::TweenPtr running = std::move(fade_);
  if (running) running->Kill(false);
}

void AudioMixerController::SetVolume(float value, float duration) {
  StopFade();
  // GetVolume leaves this start value alone when the mixer lacks the parameter.
  float from = kFull;
  GetVolume(from);
  strikeline::Ref<AudioMixerController> self(this);
  fade_ = strikeline::Tweens::Float(from, value, duration, [self](float v) {
            if (self) self->SetVolume(v);
          })->SetTarget(this);
}

bool AudioMixerController::IsFading() const { return fade_ && fade_->isActive(); }

void AudioMixerController::OnDestroy() { StopFade(); }

void AudioMixerController::Reflect(strikeline::TypeBuilder<AudioMixerController>& t) {
  t.Field("volumeParam", &AudioMixerController::volumeParam);
}
