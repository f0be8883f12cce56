// Making tweens. Every factory hands the tween to the TweenEngine of the
// current runtime and returns it, ready for chained settings:
//
//   Tweens::Float(from, to, seconds, [](float v) {...})      a free value
//   Tweens::To(getter, setter, end, seconds)                 a value read at the start
//   Tweens::DelayedCall(seconds, [] {...})                   a call later
//   Tweens::Move / LocalMove / Scale / Rotate / LocalRotate / Path (transforms)
//
// Transform tweens take the transform as their target, so they stop when its
// object is destroyed and Tweens::Kill(transform) stops them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/ValueTween.h"

namespace strikeline {

// How a rotation tween reaches its end angles.
enum class RotateMode {
  Fast = 0,           // the shortest way, each axis within half a turn
  FastBeyond360 = 1,  // the euler angles as given, full turns included
  LocalAxisAdd = 2,   // the angles are added to the current ones
};

enum class PathType {
  Linear = 0,
  CatmullRom = 1,  // a smooth curve through every point
};

class Tweens {
 public:
  static std::shared_ptr<ValueTween<float>> Float(float from, float to, float duration,
                                                  std::function<void(float)> onValue);
  static std::shared_ptr<ValueTween<Vector2>> Vector(Vector2 from, Vector2 to, float duration,
                                                     std::function<void(Vector2)> onValue);
  static std::shared_ptr<ValueTween<Vector3>> Vector(Vector3 from, Vector3 to, float duration,
                                                     std::function<void(Vector3)> onValue);

  template <class T>
  static std::shared_ptr<ValueTween<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end,
                                           float duration) {
    auto t = ValueTween<T>::Make(std::move(getter), std::move(setter), end, duration);
    TweenEngine::Get().Add(t);
    return t;
  }

  // Calls `callback` after `delay` seconds (scaled time unless `ignoreTimeScale`).
  static TweenPtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

  static TweenPtr Move(Transform& transform, Vector3 end, float duration);
  static TweenPtr LocalMove(Transform& transform, Vector3 end, float duration);
  static TweenPtr Scale(Transform& transform, Vector3 end, float duration);
  static TweenPtr Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
  }
  // World or local euler angles in degrees.
  static TweenPtr Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static TweenPtr LocalRotate(Transform& transform, Vector3 endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);
  // Moves along the world points at an even speed, starting from where the
  // transform is when the tween starts. `resolution` is the number of samples
  // per segment used to measure the curve.
  static TweenPtr Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                       PathType type = PathType::Linear, int resolution = 10);

  // The TweenEngine shortcuts.
  static int Kill(const Object* target, bool complete = false) { return TweenEngine::Get().Kill(target, complete); }
  static bool IsTweening(const Object* target) { return TweenEngine::Get().IsTweening(target); }
};

}  // namespace strikeline
