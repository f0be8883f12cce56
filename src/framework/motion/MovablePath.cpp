/*
 * Walks a cursor over an ordered list of points. NextPoint asks EndPath whether the cursor is on
 * the last point of the current direction, then steps on, wraps, turns round or stays put,
 * depending on the flags. The cursor starts at -1, so a forward walk's first NextPoint lands on
 * point 0.
 */
#include "framework/motion/MovablePath.h"

#include <algorithm>

#include "engine/util/Random.h"

using namespace strikeline;

MovablePath::MovablePath(const std::vector<Point*>& pts) { Append(pts); }

Point* MovablePath::At(int i) const {
  if (i < 0 || i >= static_cast<int>(points.size())) return nullptr;
  return points[static_cast<size_t>(i)].get();
}

bool MovablePath::EndPath() const {
  if (points.empty()) return true;
  return inversing_ ? index == 0 : index == static_cast<int>(points.size()) - 1;
}

Point* MovablePath::NextPoint() {
  if (points.empty()) return nullptr;
  if (!EndPath()) {
    index += inversing_ ? -1 : 1;
  } else if (loop_) {
    // With three points and the cursor on 2, Inverse flips the direction and the step gives 1; a
    // forward wrap goes to -1 and steps to 0.
    if (inverse_)
      inversing_ = !inversing_;
    else
      index = -1;
    index += inversing_ ? -1 : 1;
  }
  // A single point, or a cursor walked off the list by hand, stays in range.
  index = std::clamp(index, 0, static_cast<int>(points.size()) - 1);
  return At(index);
}

void MovablePath::SwapIfEnable() {
  if (!swapRandom_ || !inverse_ || Random::Value() >= 0.5f) return;
  inversing_ = !inversing_;
  // The cursor goes to the end from which the new direction sets out.
  index = inversing_ ? static_cast<int>(points.size()) - 1 : 0;
}

MovablePath MovablePath::Clone() const {
  // The direction is left at its default, so a clone walks forwards.
  MovablePath p;
  p.points = points;
  p.loop_ = loop_;
  p.inverse_ = inverse_;
  p.index = index;
  return p;
}

void MovablePath::Append(Point* point) { points.emplace_back(point); }

void MovablePath::Append(const std::vector<Point*>& more) {
  for (Point* p : more) Append(p);
}

MovablePath MovablePath::Reverse() const {
  MovablePath p;
  p.points.assign(points.rbegin(), points.rend());
  return p;
}

void MovablePath::SetStartPoint(Point* point) {
  // The first match wins; a null or unknown point leaves -1, as Reset does.
  index = -1;
  for (size_t i = 0; i < points.size(); ++i)
    if (index < 0 && point && points[i].get() == point) index = static_cast<int>(i);
}

Point* MovablePath::GetStartPoint() const {
  if (points.empty()) return nullptr;
  return inversing_ ? points.back().get() : points.front().get();
}
