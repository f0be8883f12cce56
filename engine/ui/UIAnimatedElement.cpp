#include "engine/ui/UIAnimatedElement.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISounds.h"

namespace strikeline {

CanvasGroup& UIAnimatedElement::Group() {
  if (auto* g = GetComponent<CanvasGroup>()) return *g;
  return *gameObject().AddComponent<CanvasGroup>();
}

void UIAnimatedElement::Start() {
  if (!commanded_ && startHidden) Hide(true);
  commanded_ = true;
}

void UIAnimatedElement::OnDestroy() { StopAnimation(); }

void UIAnimatedElement::StopAnimation() {
  if (tween_) tween_->Kill(false);
  tween_.reset();
}

void UIAnimatedElement::Apply(float shown) {
  shown_ = shown;
  if (Fades()) Group().alpha = shown;
  if (Scales()) transform().SetLocalScale(Vector3(shown, shown, 1));
}

void UIAnimatedElement::SetShownState() {
  visibility_ = Visibility::Visible;
  Apply(1);
  CanvasGroup& g = Group();
  g.alpha = 1;
  g.interactable = true;
  g.blocksRaycasts = true;
}

void UIAnimatedElement::SetHiddenState() {
  visibility_ = Visibility::Hidden;
  Apply(0);
  CanvasGroup& g = Group();
  if (Fades()) g.alpha = 0;
  g.interactable = false;
  g.blocksRaycasts = false;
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
  CanvasGroup& g = Group();
  g.interactable = true;
  g.blocksRaycasts = true;
  Apply(from);
  Ref<UIAnimatedElement> self(this);
  tween_ = Tweens::Float(from, 1, showDuration * (1 - from),
                         [self](float v) {
                           if (self) self->Apply(v);
                         })
               ->SetTarget(this)
               ->SetUpdate(ignoreTimeScale)
               ->OnComplete([self] {
                 if (!self) return;
                 self->tween_.reset();
                 self->SetShownState();
                 self->onShown.Invoke();
               });
}

void UIAnimatedElement::Hide(bool instant) {
  commanded_ = true;
  StopAnimation();
  if (visibility_ == Visibility::Hidden) {
    SetHiddenState();
    return;
  }
  if (!hideSound.empty() && !instant) UISoundManager::Get().Play(hideSound);
  // No presses while it goes.
  CanvasGroup& g = Group();
  g.interactable = false;
  g.blocksRaycasts = false;
  if (instant || hideDuration <= 0 || animation == Animation::None) {
    SetHiddenState();
    onHidden.Invoke();
    return;
  }
  visibility_ = Visibility::Hiding;
  const float from = shown_;
  Ref<UIAnimatedElement> self(this);
  tween_ = Tweens::Float(from, 0, hideDuration * from,
                         [self](float v) {
                           if (self) self->Apply(v);
                         })
               ->SetTarget(this)
               ->SetUpdate(ignoreTimeScale)
               ->OnComplete([self] {
                 if (!self) return;
                 self->tween_.reset();
                 self->SetHiddenState();
                 self->onHidden.Invoke();
               });
}

}  // namespace strikeline
