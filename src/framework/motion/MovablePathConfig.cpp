/*
 * Collects the Point markers under this object, on first request, into a ready-made path or a
 * sorted list.
 */
#include "framework/motion/MovablePathConfig.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"

const MovablePath& MovablePathConfig::ToMovablePath() {
  if (!path_) {
    MovablePath p(gameObject().GetComponentsInChildren<Point>());
    p.SetLoop(true);
    // The path loops either way; Inverse makes it turn at the ends instead of wrapping.
    p.SetInverse(!round);
    p.SetSwapRandom(swapRandom);
    path_ = std::move(p);
  }
  return *path_;
}

const std::vector<Point*>& MovablePathConfig::GetPoints() {
  if (!points_) {
    std::vector<Point*> found = gameObject().GetComponentsInChildren<Point>();
    // Markers under different parents can share a sibling index; the stable sort keeps those in
    // the order they were found.
    std::stable_sort(found.begin(), found.end(), [](Point* a, Point* b) {
      return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    points_ = std::move(found);
  }
  return *points_;
}

void MovablePathConfig::Reflect(strikeline::TypeBuilder<MovablePathConfig>& t) {
  t.Field("round", &MovablePathConfig::round)
      .Field("swapRandom", &MovablePathConfig::swapRandom)
      .Field("lineColor", &MovablePathConfig::lineColor);
}
