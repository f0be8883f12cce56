/*
 * Shows and hides a screen, letting its hook run before the animation or the deactivation begins.
 */
#include "framework/ui/BaseView.h"

#include "engine/core/GameObject.h"

strikeline::UIAnimatedElement* BaseView::uiElement() {
  // A failed lookup is not remembered, so it is repeated on the next call.
  if (!uiElement_) uiElement_ = GetComponent<strikeline::UIAnimatedElement>();
  return uiElement_.get();
}

void BaseView::Show(const Params& params) {
  gameObject().SetActive(true);
  OnWillShow(params);
  if (auto* element = uiElement()) element->Show(false);
}

void BaseView::Hide(bool instantHide) {
  OnWillHide();
  if (auto* element = uiElement())
    element->Hide(instantHide);
  else
    gameObject().SetActive(false);
}
