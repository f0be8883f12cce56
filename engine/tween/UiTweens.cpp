/*
 * Tweens single properties of UI objects by binding a getter and a setter to the generic value
 * tween. The public functions only name the property; Of supplies the handle, the target and the
 * registration. Values are written straight to the object, so two tweens on the same property
 * overwrite each other and the later one in the engine's list wins the pass.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace strikeline {
namespace {

// A tween of one value of `target`, read and written through its handle.
template <class T, class Target, class Get, class Set>
TweenPtr Of(Target& target, T end, float duration, Get get, Set set) {
  // The lambdas keep this handle, not the reference, since the tween may outlive the object. They
  // then read a default value and write nothing.
  Ref<Target> ref(&target);
  auto t = Tweens::To<T>([ref, get]() -> T { return ref ? get(*ref) : T{}; },
                         [ref, set](T v) {
                           if (ref) set(*ref, v);
                         },
                         end, duration);
  // To has already registered the tween, but it isn't advanced before a later pass, so the target
  // is set in time.
  t->SetTarget(&target);
  return t;
}

}  // namespace

// Touches alpha only and leaves red, green and blue to other code.
TweenPtr UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
  return Of<float>(
      graphic, endAlpha, duration, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; });
}
TweenPtr UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  return Of<float>(
      group, endAlpha, duration, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; });
}
// Writes all four channels, so it would fight a Fade running on the same graphic.
TweenPtr UiTweens::ColorTo(Graphic& graphic, Color end, float duration) {
  return Of<Color>(
      graphic, end, duration, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; });
}
// Goes through the image's accessors, unlike the tweens that write a field directly.
TweenPtr UiTweens::FillAmount(Image& image, float end, float duration) {
  return Of<float>(
      image, end, duration, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); });
}
TweenPtr UiTweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Of<Vector2>(
      rect, end, duration, [](RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, Vector2 v) { r.anchoredPosition = v; });
}
// Writes one axis, so it can run beside AnchorPosY on the same rect with another ease or duration;
// AnchorPos would overwrite both.
TweenPtr UiTweens::AnchorPosX(RectTransform& rect, float endX, float duration) {
  return Of<float>(
      rect, endX, duration, [](RectTransform& r) { return r.anchoredPosition.x; },
      [](RectTransform& r, float x) { r.anchoredPosition.x = x; });
}
TweenPtr UiTweens::AnchorPosY(RectTransform& rect, float endY, float duration) {
  return Of<float>(
      rect, endY, duration, [](RectTransform& r) { return r.anchoredPosition.y; },
      [](RectTransform& r, float y) { r.anchoredPosition.y = y; });
}
TweenPtr UiTweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Of<Vector2>(
      rect, end, duration, [](RectTransform& r) { return r.sizeDelta; },
      [](RectTransform& r, Vector2 v) { r.sizeDelta = v; });
}

}  // namespace strikeline
