// A route as data: its points in order and a cursor that walks them forwards,
// round again from the start (Loop) or back and forth (Loop and Inverse).
// Each path owns its own list of points; copies do not share it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/motion/Point.h"

class MovablePath {
 public:
  MovablePath() = default;
  explicit MovablePath(const std::vector<Point*>& points);

  std::vector<strikeline::Ref<Point>> points;
  int index = -1;  // -1 before the first point

  bool Loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  bool Inverse() const { return inverse_; }
  void SetInverse(bool on) { inverse_ = on; }
  bool SwapRandom() const { return swapRandom_; }
  void SetSwapRandom(bool on) { swapRandom_ = on; }
  bool Inversing() const { return inversing_; }
  void SetInversing(bool on) { inversing_ = on; }

  bool Empty() const { return points.empty(); }
  // The cursor is on the last point of the current direction.
  bool EndPath() const;

  void Reset() { index = -1; }
  // Moves the cursor (see the rules at the top) and returns the point under
  // it; none on an empty path.
  Point* NextPoint();
  // With SwapRandom and Inverse, one time in two: turn round at the current end.
  void SwapIfEnable();
  // Points, Loop, Inverse and the cursor.
  MovablePath Clone() const;
  void Append(Point* point);
  void Append(const std::vector<Point*>& more);
  // A new path over the points in reverse order, with default flags.
  MovablePath Reverse() const;
  void SetStartPoint(Point* point);
  Point* GetStartPoint() const;

 private:
  Point* At(int i) const;
  bool loop_ = false;
  bool inverse_ = false;
  bool swapRandom_ = false;
  bool inversing_ = false;
};
