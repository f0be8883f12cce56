/*
 * Shows and hides a UI element by driving one amount, shown_, between 0 and 1 into the
 * CanvasGroup's alpha or the object's scale, as the animation asks. Show and Hide stop the running
 * tween, then either settle at once or start a new one from the current amount. When a tween
 * completes, the settle method fixes the final state before the event is raised. A fading Show
 * also waits for siblings that are still fading out.
 */
#include "engine/ui/UIAnimatedElement.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISounds.h"

namespace strikeline {

CanvasGroup& UIAnimatedElement::group() {
  if (auto* g = GetComponent<CanvasGroup>()) return *g;
  return *gameObject().AddComponent<CanvasGroup>();
}

void UIAnimatedElement::Start() {
  // A Show or Hide made before Start wins over startHidden.
  if (!commanded_ && startHidden) Hide(true);
  commanded_ = true;
}

void UIAnimatedElement::OnDestroy() { StopAnimation(); }

double UIAnimatedElement::Now() const { return ignoreTimeScale ? Time::unscaledTime() : Time::time(); }

void UIAnimatedElement::StopAnimation() {
  if (tween_) tween_->Kill(false);
  tween_.reset();
}

void UIAnimatedElement::Apply(float shown) {
  shown_ = shown;
  if (fades()) group().alpha = shown;
  if (scales()) transform().SetLocalScale(Vector3(shown, shown, 1));
}

void UIAnimatedElement::SetShownState() {
  visibility_ = Visibility::Visible;
  Apply(1);
  CanvasGroup& g = group();
  // Set even for animations that don't fade, so a group left transparent becomes visible.
  g.alpha = 1;
  g.interactable = true;
  g.blocksRaycasts = true;
}

void UIAnimatedElement::SetHiddenState() {
  visibility_ = Visibility::Hidden;
  Apply(0);
  CanvasGroup& g = group();
  if (fades()) g.alpha = 0;
  g.interactable = false;
  g.blocksRaycasts = false;
  // Runs before onHidden is raised, so its listeners find the object already inactive.
  if (deactivateWhenHidden) gameObject().SetActive(false);
}

void UIAnimatedElement::Show(bool instant) {
  commanded_ = true;
  StopAnimation();
  const float from = visibility_ == Visibility::Hidden ? 0.0f : shown_;
  gameObject().SetActive(true);
  if (!showSound.empty()) UISoundManager::Get().Play(showSound);
  if (instant || showDuration <= 0 || animation == Animation::None) {
    SetShownState();
    onShown.Invoke();
    return;
  }
  visibility_ = Visibility::Showing;
  CanvasGroup& g = group();
  // Presses are taken from the start of the show, the wait included.
  g.interactable = true;
  g.blocksRaycasts = true;
  Apply(from);
  const float wait = fades() ? SiblingFadeOutLeft() : 0;
  // Only the missing part is played: from 0.4 with a showDuration of 0.5, the tween takes 0.3
  // seconds.
  AnimateTo(from, 1, showDuration * (1 - from), wait, &UIAnimatedElement::SetShownState, &UIAnimatedElement::onShown);
}

void UIAnimatedElement::Hide(bool instant) {
  commanded_ = true;
  StopAnimation();
  // Already hidden: the state is applied again, with no sound and no event.
  if (visibility_ == Visibility::Hidden) {
    SetHiddenState();
    return;
  }
  // An instant hide, such as the one from Start, is silent; an instant Show still plays its sound.
  if (!hideSound.empty() && !instant) UISoundManager::Get().Play(hideSound);
  // No presses while it goes.
  CanvasGroup& g = group();
  g.interactable = false;
  g.blocksRaycasts = false;
  if (instant || hideDuration <= 0 || animation == Animation::None) {
    SetHiddenState();
    onHidden.Invoke();
    return;
  }
  visibility_ = Visibility::Hiding;
  const float from = shown_;
  // Read by SiblingFadeOutLeft of other elements to time their wait.
  hideEndsAt_ = Now() + hideDuration * from;
  AnimateTo(from, 0, hideDuration * from, 0, &UIAnimatedElement::SetHiddenState, &UIAnimatedElement::onHidden);
}

float UIAnimatedElement::SiblingFadeOutLeft() const {
  const Transform* parent = transform().parent();
  if (!parent) return 0;
  double left = 0;
  for (int i = 0; i < parent->childCount(); ++i) {
    const auto* other = parent->GetChild(i)->gameObject().GetComponent<UIAnimatedElement>();
    // Each sibling's end is compared with its own clock, as ignoreTimeScale can differ; an end
    // already past leaves the wait at 0.
    if (other && other != this && other->visibility_ == Visibility::Hiding && other->fades())
      left = std::max(left, other->hideEndsAt_ - other->Now());
  }
  return static_cast<float>(left);
}

void UIAnimatedElement::AnimateTo(float from, float to, float seconds, float delay, void (UIAnimatedElement::*settle)(),
                                  Event<> UIAnimatedElement::*done) {
  Ref<UIAnimatedElement> self(this);
  tween_ = Tweens::Float(from, to, seconds,
                         [self](float v) {
                           if (self) self->Apply(v);
                         })
               ->SetTarget(this)
               ->SetDelay(delay)
               ->SetUpdate(ignoreTimeScale)
               ->OnComplete([self, settle, done] {
                 if (!self) return;
                 // Cleared before the event, since a listener may call Show or Hide, and a later
                 // reset would drop the tween it started.
                 self->tween_.reset();
                 ((*self).*settle)();
                 ((*self).*done).Invoke();
               });
}

void UIAnimatedElement::Reflect(TypeBuilder<UIAnimatedElement>& t) {
  t.Field("startHidden", &UIAnimatedElement::startHidden)
      .Field("animation", &UIAnimatedElement::animation)
      .Field("showDuration", &UIAnimatedElement::showDuration)
      .Field("hideDuration", &UIAnimatedElement::hideDuration)
      .Field("deactivateWhenHidden", &UIAnimatedElement::deactivateWhenHidden)
      .Field("ignoreTimeScale", &UIAnimatedElement::ignoreTimeScale)
      .Field("showSound", &UIAnimatedElement::showSound)
      .Field("hideSound", &UIAnimatedElement::hideSound);
}

}  // namespace strikeline
