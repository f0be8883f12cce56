// Tweens of UI widgets: fades, colours, fills and anchored positions. Each
// takes the widget as its target, so it stops when the widget is destroyed.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace strikeline {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
 public:
  // Alpha of an Image's or a Text's colour, or of a canvas group.
  static TweenPtr Fade(Graphic& graphic, float endAlpha, float duration);
  static TweenPtr Fade(CanvasGroup& group, float endAlpha, float duration);
  static TweenPtr ColorTo(Graphic& graphic, Color end, float duration);
  static TweenPtr FillAmount(Image& image, float end, float duration);
  static TweenPtr AnchorPos(RectTransform& rect, Vector2 end, float duration);
  static TweenPtr AnchorPosX(RectTransform& rect, float endX, float duration);
  static TweenPtr AnchorPosY(RectTransform& rect, float endY, float duration);
  static TweenPtr SizeDelta(RectTransform& rect, Vector2 end, float duration);
};

}  // namespace strikeline
