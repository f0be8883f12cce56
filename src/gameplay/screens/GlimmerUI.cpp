/*
 * Repeats the shine by chaining one-shot tweens: SetupGlimmer waits, places the shine, moves it
 * across and is called again on completion.
 */
#include "gameplay/screens/GlimmerUI.h"

#include "engine/core/FieldCodec.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

using namespace strikeline;

void GlimmerUI::Awake() { background = GetComponent<RectTransform>(); }

void GlimmerUI::Start() { SetupGlimmer(); }

void GlimmerUI::SetupGlimmer() {
  if (!glimmer) return;
  Ref<GlimmerUI> self(this);
  Tweens::DelayedCall(frequency, [self] {
    // Ends the chain if either object went away during the wait.
    if (!self || !self->glimmer) return;
    RectTransform& shine = *self->glimmer;
    // Sizes are read on every pass, so a resize is followed. Widths of 200 and 40 give a path from
    // -120 to 120.
    const float half = (self->background ? self->background->size().x : 0.0f) / 2.0f;
    const float shineHalf = shine.size().x / 2.0f;
    shine.anchoredPosition = Vector2(-half - shineHalf, 0);
    UiTweens::AnchorPos(shine, Vector2(half + shineHalf, 0), kCrossTime)->SetEase(Ease::Linear)->OnComplete([self] {
      if (self) self->SetupGlimmer();
    });
  })->SetTarget(this);
}

void GlimmerUI::Reflect(strikeline::TypeBuilder<GlimmerUI>& t) {
  t.Field("glimmer", &GlimmerUI::glimmer).Field("frequency", &GlimmerUI::frequency);
}
