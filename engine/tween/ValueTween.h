// A tween of one value of type T (float, Vector2, Vector3, Color) between a
// start and an end, written through a setter at every step. The start is
// either fixed or read through a getter when the tween starts.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace strikeline {

namespace tween_detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Mix(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Mix(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
inline float Step(float a, float b) { return b - a; }
inline Vector2 Step(Vector2 a, Vector2 b) { return b - a; }
inline Vector3 Step(Vector3 a, Vector3 b) { return b - a; }
inline Color Step(Color a, Color b) { return {b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}; }
inline float Add(float a, float b, int n) { return a + b * static_cast<float>(n); }
inline Vector2 Add(Vector2 a, Vector2 b, int n) { return a + b * static_cast<float>(n); }
inline Vector3 Add(Vector3 a, Vector3 b, int n) { return a + b * static_cast<float>(n); }
inline Color Add(Color a, Color b, int n) {
  const float k = static_cast<float>(n);
  return {a.r + b.r * k, a.g + b.g * k, a.b + b.b * k, a.a + b.a * k};
}
}  // namespace tween_detail

template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  // From the value `getter` reads at the start to `end`.
  static std::shared_ptr<ValueTween> Make(Getter getter, Setter setter, T end, float duration) {
    return std::shared_ptr<ValueTween>(new ValueTween(std::move(getter), std::move(setter), {}, end, duration));
  }
  // From `start` to `end`.
  static std::shared_ptr<ValueTween> Make(T start, T end, float duration, Setter setter) {
    return std::shared_ptr<ValueTween>(new ValueTween({}, std::move(setter), start, end, duration));
  }

  T startValue() const { return start_.value_or(end_); }
  T endValue() const { return end_; }

 protected:
  void OnBegin() override {
    if (getter_) start_ = getter_();
  }
  void Apply(float progress, int loop) override {
    const T start = startValue();
    T value = tween_detail::Mix(start, end_, progress);
    if (loop != 0) value = tween_detail::Add(value, tween_detail::Step(start, end_), loop);
    if (setter_) setter_(value);
  }

 private:
  ValueTween(Getter getter, Setter setter, std::optional<T> start, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), start_(start), end_(end) {}
  Getter getter_;
  Setter setter_;
  std::optional<T> start_;
  T end_;
};

}  // namespace strikeline
