/*
 * Gathers control points from the hierarchy once and evaluates a cubic between neighbouring
 * points. Objects added or switched on or off after the first use are not noticed, while moving a
 * listed transform shows at once because positions are read on each call.
 */
#include "framework/motion/CatmullRomSpline.h"

#include <cmath>

#include "engine/core/FieldCodec.h"

using namespace strikeline;

namespace {
void Collect(Transform& t, std::vector<Ref<Transform>>& out) {
  for (Transform* c : t.children()) {
    // Skips the whole subtree: active children of an inactive object are left out too.
    if (!c->gameObject().activeSelf()) continue;
    out.emplace_back(c);
    Collect(*c, out);
  }
}
}  // namespace

const std::vector<Ref<Transform>>& CatmullRomSpline::ControlPoints() {
  if (!points_) {
    std::vector<Ref<Transform>> found{Ref<Transform>(&transform())};
    Collect(transform(), found);
    points_ = std::move(found);
  }
  return *points_;
}

int CatmullRomSpline::MaxStep() const {
  // The small addition keeps rounding from losing a step: 0.2 gives 5 and 0.3 gives 3.
  return resolution > 0 ? static_cast<int>(std::floor(1.0f / resolution + 1e-4f)) : 1;
}

int CatmullRomSpline::GetNextIdx(int idx) {
  const int count = static_cast<int>(ControlPoints().size());
  if (idx + 1 < count) return idx + 1;
  return isLooping ? 0 : -1;
}

Vector3 CatmullRomSpline::GetPosition(int idx, float t) {
  const auto& pts = ControlPoints();
  const int count = static_cast<int>(pts.size());
  const Vector3 none{kNone, kNone, kNone};
  if (count == 0 || idx < 0 || idx >= count) return none;
  // An open curve of 5 points has only segments 1 and 2, as each needs one point before it and two
  // after.
  if (!isLooping && (idx == 0 || idx >= count - 2)) return none;
  // On a loop of 5 points, segment 4 reads points 3, 4, 0 and 1.
  auto wrap = [count](int i) { return i < 0 ? count - 1 : i > count ? 1 : i == count ? 0 : i; };
  auto at = [&](int i) {
    const int w = wrap(i);
    // A wrapped index past a two-point curve's end has nothing to read.
    return w < count && pts[static_cast<size_t>(w)] ? pts[static_cast<size_t>(w)]->position() : Vector3(0, 0, 0);
  };
  const Vector3 p0 = at(idx - 1), p1 = at(idx), p2 = at(idx + 1), p3 = at(idx + 2);
  const float t2 = t * t, t3 = t2 * t;
  // t = 0 gives p1 and t = 1 gives p2, so neighbouring segments meet.
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void CatmullRomSpline::Reflect(strikeline::TypeBuilder<CatmullRomSpline>& t) {
  t.Field("isLooping", &CatmullRomSpline::isLooping).Field("resolution", &CatmullRomSpline::resolution);
}
