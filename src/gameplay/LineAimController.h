// The sweeping aim line, a second aiming control: the line moves back and
// forth across the control, and a click aims the run at the lane point under
// the line's left edge, at the depth of the inner swing boundaries. Needs a
// level with swing boundaries.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class LineAimController : public strikeline::Behaviour {
  STRIKELINE_TYPE(LineAimController)
 public:
  strikeline::Ref<strikeline::RectTransform> line;
  float duration = 2;  // seconds of one sweep across the control
  strikeline::TweenPtr tweener;

  strikeline::RectTransform* RectTransform();
  strikeline::Button* Button();

  // The rectangle's screen rectangle, measured from the top of the screen
  // downwards in y as the aim has always been measured.
  static strikeline::Rect RectTransformToScreenSpace(const strikeline::RectTransform& rect);

  void OnClick();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<LineAimController>& t);

 private:
  strikeline::Ref<strikeline::RectTransform> _rectTransform;
  strikeline::Ref<strikeline::Button> _button;
};
