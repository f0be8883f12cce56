/*
 * Builds the tweens and registers them with the engine. The rotation and path tweens read the
 * transform in OnBegin, once the delay is over, and Apply then works from those stored values
 * alone. They hold the transform through a handle and test it at each use, because it can be
 * destroyed while the tween still exists. The public factories choose the tween type, set the
 * target where there is a transform, and call Add last.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace strikeline {
namespace {

// An empty tween whose only job is its completion.
class CallTween : public Tween {
 public:
  explicit CallTween(float duration) : Tween(duration) {}
  static std::shared_ptr<CallTween> Make(float duration) { return std::shared_ptr<CallTween>(new CallTween(duration)); }

 protected:
  // Nothing to animate; the callback is fired by the base class when the duration runs out.
  void Apply(float, int) override {}
};

// Interpolates the three euler angles separately, as start plus a share of the change, so the path
// can differ from a direct turn between the two orientations.
class RotationTween : public Tween {
 public:
  static std::shared_ptr<RotationTween> Make(Transform& t, bool local, Vector3 end, float duration, RotateMode mode) {
    // The private constructor makes this the only way in, so a shared pointer owns the tween from
    // the start; the chained settings rely on that through shared_from_this.
    return std::shared_ptr<RotationTween>(new RotationTween(t, local, end, duration, mode));
  }

 protected:
  void OnBegin() override {
    Transform* t = transform_.get();
    if (!t) return;
    // Read in the same space that Apply writes, or the first step would make the object jump.
    start_ = local_ ? t->localEulerAngles() : t->eulerAngles();
    switch (mode_) {
      case RotateMode::Fast:
        // From 350 to 10 degrees the change is 20 here, where FastBeyond360 would turn by -340.
        for (int i = 0; i < 3; ++i) change_[i] = Mathf::DeltaAngle(start_[i], given_[i]);
        break;
      case RotateMode::FastBeyond360:
        change_ = given_ - start_;
        break;
      case RotateMode::LocalAxisAdd:
        // The sum is taken per euler angle, and the given values are a change rather than an end.
        change_ = given_;
        break;
    }
  }
  void Apply(float progress, int loop) override {
    Transform* t = transform_.get();
    if (!t) return;
    // The loop number adds whole changes for incremental loops: a change of 90 in loop 2 at
    // progress 0.5 gives start + 225.
    const Vector3 e = start_ + change_ * (progress + static_cast<float>(loop));
    if (local_)
      t->SetLocalEulerAngles(e);
    else
      t->SetEulerAngles(e);
  }

 private:
  RotationTween(Transform& t, bool local, Vector3 end, float duration, RotateMode mode)
      : Tween(duration), transform_(&t), local_(local), given_(end), mode_(mode) {}
  Ref<Transform> transform_;
  bool local_;
  Vector3 given_;
  RotateMode mode_;
  Vector3 start_{0, 0, 0};
  Vector3 change_{0, 0, 0};
};

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents. For the values 0, 0,
// 10, 10 and t = 0.5 it gives 0.5 * (5 + 7.5 - 2.5) = 5.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Turns the route into a polyline once, at the start, and then looks positions up by distance
// travelled. Equal progress thus covers equal length, however unevenly the waypoints are spaced.
class PathTween : public Tween {
 public:
  static std::shared_ptr<PathTween> Make(Transform& t, std::vector<Vector3> points, float duration, PathType type,
                                         int resolution) {
    return std::shared_ptr<PathTween>(new PathTween(t, std::move(points), duration, type, resolution));
  }

 protected:
  void OnBegin() override {
    Transform* t = transform_.get();
    if (!t) return;
    std::vector<Vector3> points{t->position()};
    // Points that repeat the last kept one are dropped, as is a first waypoint at the current
    // position; they would add segments of no length. With no waypoints left, the route is the
    // start point alone.
    for (const Vector3& p : given_)
      if (Vec3::Distance(p, points.back()) > 1e-6f) points.push_back(p);
    // The curve, sampled; the samples' running lengths give an even speed.
    samples_.clear();
    lengths_.clear();
    const int segments = static_cast<int>(points.size()) - 1;
    // A straight segment needs only its end point. The lower bound of 1 keeps a resolution of zero
    // or less from yielding a curve without samples.
    const int steps = type_ == PathType::Linear ? 1 : std::max(1, resolution_);
    samples_.push_back(points.front());
    for (int s = 0; s < segments; ++s) {
      // At either end of the route the missing neighbour is replaced by the end point itself;
      // `segments` is also the index of the last point.
      const Vector3 p0 = points[std::max(0, s - 1)];
      const Vector3 p1 = points[s];
      const Vector3 p2 = points[s + 1];
      const Vector3 p3 = points[std::min(segments, s + 2)];
      // Starts at 1 because the segment's first point is already the last sample stored: 3
      // segments of 10 steps give 31 samples.
      for (int k = 1; k <= steps; ++k) {
        const float u = static_cast<float>(k) / static_cast<float>(steps);
        samples_.push_back(type_ == PathType::Linear ? Vec3::Lerp(p1, p2, u) : CatmullRom(p0, p1, p2, p3, u));
      }
    }
    // Entry i is the distance from the start to sample i. Both lists must keep the same size, and
    // the lengths never fall, which the binary search in At needs.
    lengths_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i)
      lengths_.push_back(lengths_.back() + Vec3::Distance(samples_[i - 1], samples_[i]));
  }
  // The loop number is ignored, so incremental loops run the same route again, as restarting ones
  // do.
  void Apply(float progress, int) override {
    Transform* t = transform_.get();
    // There are no samples if the transform was already gone when the tween began.
    if (!t || samples_.empty()) return;
    t->SetPosition(At(progress));
  }

 private:
  PathTween(Transform& t, std::vector<Vector3> points, float duration, PathType type, int resolution)
      : Tween(duration), transform_(&t), given_(std::move(points)), type_(type), resolution_(resolution) {}

  Vector3 At(float progress) const {
    const float total = lengths_.back();
    if (samples_.size() == 1 || total <= 0) return samples_.back();
    // Clamped, so back and elastic eases rest at the ends of the route instead of overshooting
    // them.
    const float want = Mathf::Clamp01(progress) * total;
    // Finds the first sample at or beyond the wanted distance. With lengths 0, 2, 5 and progress
    // 0.7, 3.5 is wanted: i = 2, span = 3, u = 0.5, halfway between samples 1 and 2.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
    if (it == lengths_.begin()) return samples_.front();
    if (it == lengths_.end()) return samples_.back();
    const size_t i = static_cast<size_t>(it - lengths_.begin());
    const float span = lengths_[i] - lengths_[i - 1];
    const float u = span > 0 ? (want - lengths_[i - 1]) / span : 1;
    return Vec3::Lerp(samples_[i - 1], samples_[i], u);
  }

  Ref<Transform> transform_;
  std::vector<Vector3> given_;
  PathType type_;
  int resolution_;
  std::vector<Vector3> samples_;
  std::vector<float> lengths_;
};

// Add returns the base pointer; this keeps the concrete type for the caller.
template <class T>
std::shared_ptr<ValueTween<T>> Added(std::shared_ptr<ValueTween<T>> t) {
  TweenEngine::Get().Add(t);
  return t;
}

}  // namespace

// No target is set here, so whatever onValue captures must outlive the tween, unless the caller
// sets a target or kills it in time.
std::shared_ptr<ValueTween<float>> Tweens::Float(float from, float to, float duration,
                                                 std::function<void(float)> onValue) {
  return Added(ValueTween<float>::Make(from, to, duration, std::move(onValue)));
}
std::shared_ptr<ValueTween<Vector2>> Tweens::Vector(Vector2 from, Vector2 to, float duration,
                                                    std::function<void(Vector2)> onValue) {
  return Added(ValueTween<Vector2>::Make(from, to, duration, std::move(onValue)));
}
std::shared_ptr<ValueTween<Vector3>> Tweens::Vector(Vector3 from, Vector3 to, float duration,
                                                    std::function<void(Vector3)> onValue) {
  return Added(ValueTween<Vector3>::Make(from, to, duration, std::move(onValue)));
}

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  // The wait is the duration, not a start delay. A delay of zero or less still calls back from the
  // tween's next advance, not from inside this function.
  auto t = CallTween::Make(delay);
  t->OnComplete(std::move(callback));
  t->SetUpdate(ignoreTimeScale);
  return TweenEngine::Get().Add(t);
}

namespace {
// Shared by the position and scale factories, which differ only in their two accessors. These go
// through the handle: with the transform gone, the getter yields zero and the setter does nothing.
TweenPtr TransformTween(Transform& transform, std::function<Vector3(Transform&)> get,
                        std::function<void(Transform&, Vector3)> set, Vector3 end, float duration) {
  Ref<Transform> ref(&transform);
  auto t = ValueTween<Vector3>::Make([ref, get] { return ref ? get(*ref) : Vector3(0, 0, 0); },
                                     [ref, set](Vector3 v) {
                                       if (ref) set(*ref, v);
                                     },
                                     end, duration);
  t->SetTarget(&transform);
  return TweenEngine::Get().Add(t);
}
}  // namespace

TweenPtr Tweens::Move(Transform& transform, Vector3 end, float duration) {
  return TransformTween(
      transform, [](Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.SetPosition(v); }, end,
      duration);
}
TweenPtr Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
  return TransformTween(
      transform, [](Transform& t) { return t.localPosition(); }, [](Transform& t, Vector3 v) { t.SetLocalPosition(v); },
      end, duration);
}
TweenPtr Tweens::Scale(Transform& transform, Vector3 end, float duration) {
  return TransformTween(
      transform, [](Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, end,
      duration);
}

TweenPtr Tweens::Rotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  // The flag picks world angles, for reading the start as well as for writing.
  auto t = RotationTween::Make(transform, false, endEuler, duration, mode);
  t->SetTarget(&transform);
  return TweenEngine::Get().Add(t);
}
TweenPtr Tweens::LocalRotate(Transform& transform, Vector3 endEuler, float duration, RotateMode mode) {
  auto t = RotationTween::Make(transform, true, endEuler, duration, mode);
  t->SetTarget(&transform);
  return TweenEngine::Get().Add(t);
}

TweenPtr Tweens::Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                      int resolution) {
  // The curve isn't built yet, so a transform moved during the delay still starts from where it is
  // then.
  auto t = PathTween::Make(transform, std::move(waypoints), duration, type, resolution);
  t->SetTarget(&transform);
  return TweenEngine::Get().Add(t);
}

}  // namespace strikeline
