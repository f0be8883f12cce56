// A route authored in a scene: the Point markers under this object, in
// hierarchy order. `round` walks it round and round; otherwise back and forth.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/motion/MovablePath.h"

class MovablePathConfig : public strikeline::Behaviour {
  STRIKELINE_TYPE(MovablePathConfig)
 public:
  bool round = true;
  bool swapRandom = false;
  strikeline::Color lineColor{1, 0.92f, 0.016f, 1};  // editor drawing only

  void OnEnable() override { path_.reset(); }

  // A looping path over the active markers, built once and cached.
  const MovablePath& ToMovablePath();
  // The markers, ordered by their place among their siblings; cached.
  const std::vector<Point*>& GetPoints();
  const std::vector<Point*>& Points() { return GetPoints(); }

  static void Reflect(strikeline::TypeBuilder<MovablePathConfig>& t);

 private:
  std::optional<MovablePath> path_;
  std::optional<std::vector<Point*>> points_;
};
