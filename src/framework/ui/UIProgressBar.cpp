/*
 * Drives an image fill and an optional text from one fraction, at once or through a tween. Both
 * SetPercent overloads first finish the running tween, and percent takes its target value before
 * the animation starts, so it does not follow the moving fill.
 */
#include "framework/ui/UIProgressBar.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Format.h"

namespace Mathf = strikeline::Mathf;

void UIProgressBar::FinishAnimation() {
  // The handle is moved out before Kill(true), because completion runs OnComplete, which resets
  // animation_ and whose callback may call SetPercent again.
  const strikeline::TweenPtr running = std::move(animation_);
  if (running) running->Kill(true);
}

void UIProgressBar::SetPercent(float value) {
  FinishAnimation();
  percent = Mathf::Clamp01(value);
  // With inverse set, 0.3 fills 0.7, but 0 stays 0 instead of filling the bar.
  if (auto* img = image.get()) img->SetFillAmount(inverse && percent > 0 ? 1 - percent : percent);
  SetText(value);
}

void UIProgressBar::SetText(float value) {
  if (auto* text = progressText.get()) text->text = strikeline::FormatPercent0(value);
}

void UIProgressBar::SetPercent(float value, float animDuration, float delay, std::function<void()> callback) {
  FinishAnimation();
  // Read after FinishAnimation, since a completed tween's callback may itself have changed
  // percent.
  const float from = percent;
  percent = Mathf::Clamp01(value);
  strikeline::Ref<UIProgressBar> self(this);
  animation_ = strikeline::Tweens::Float(from, percent, animDuration,
                                         [self](float v) {
                                           if (!self) return;
                                           if (auto* img = self->image.get()) img->SetFillAmount(v);
                                           self->SetText(v);
                                         })
                   ->SetDelay(delay)
                   ->SetTarget(this)
                   ->OnComplete([self, callback] {
                     if (self) self->animation_.reset();
                     if (callback) callback();
                   });
}

void UIProgressBar::Reflect(strikeline::TypeBuilder<UIProgressBar>& t) {
  t.Field("image", &UIProgressBar::image)
      .Field("progressText", &UIProgressBar::progressText)
      .Field("percent", &UIProgressBar::percent)
      .Field("inverse", &UIProgressBar::inverse);
}
