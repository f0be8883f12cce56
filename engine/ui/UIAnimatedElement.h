// The animated show and hide of a screen or panel. Showing activates the
// object and fades (or scales) it in; hiding locks it against presses at
// once, fades it out and then, by default, deactivates the object. Either
// can be instant. Animations run in real time by default, so a paused game
// (time scale 0) still shows its screens. The scale animation drives the
// local scale between 0 and 1.
//
// A fading element that comes in while a sibling fades out (one screen
// replacing another) waits for the sibling to be gone, so the two screens'
// texts and buttons never show through each other.
//
// With `startHidden` the element hides itself instantly when it first
// starts, unless it was shown or hidden before that; clearing the flag
// before the first frame keeps it visible.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace strikeline {

class CanvasGroup;

class UIAnimatedElement : public Behaviour {
  STRIKELINE_TYPE(UIAnimatedElement)
 public:
  enum class Animation { Fade = 0, Scale = 1, FadeAndScale = 2, None = 3 };
  enum class Visibility { Visible, Showing, Hiding, Hidden };

  bool startHidden = false;
  Animation animation = Animation::Fade;
  float showDuration = 0.25f;  // s
  float hideDuration = 0.2f;   // s
  bool deactivateWhenHidden = true;
  bool ignoreTimeScale = true;
  std::string showSound;  // named UI sounds; empty: none
  std::string hideSound;

  Event<> onShown;   // the show has finished
  Event<> onHidden;  // the hide has finished

  void Show(bool instant = false);
  void Hide(bool instant = false);
  Visibility visibility() const { return visibility_; }
  // Shown or on its way in.
  bool isVisible() const { return visibility_ == Visibility::Visible || visibility_ == Visibility::Showing; }
  bool isHidden() const { return visibility_ == Visibility::Hidden; }

  // The canvas group that carries the fade, added when missing.
  CanvasGroup& group();

  void Start() override;
  void OnDestroy() override;

  static void Reflect(TypeBuilder<UIAnimatedElement>& t);

 private:
  void StopAnimation();
  void SetShownState();
  void SetHiddenState();
  bool fades() const { return animation == Animation::Fade || animation == Animation::FadeAndScale; }
  bool scales() const { return animation == Animation::Scale || animation == Animation::FadeAndScale; }
  void Apply(float shown);
  // Tweens the shown amount from `from` to `to`; at the end `settle` sets the final state and `done` fires.
  double Now() const;  // the clock the animations run on, seconds
  // Seconds until the siblings now fading out are gone.
  float SiblingFadeOutLeft() const;
  void AnimateTo(float from, float to, float seconds, float delay, void (UIAnimatedElement::*settle)(),
                 Event<> UIAnimatedElement::*done);

  Visibility visibility_ = Visibility::Visible;
  bool commanded_ = false;  // shown or hidden before the first Start
  float shown_ = 1;         // 0 hidden .. 1 shown, the animated amount
  double hideEndsAt_ = 0;   // when the running hide ends, on its own clock (s)
  TweenPtr tween_;
};

}  // namespace strikeline
