// Lays its active children out in a grid of equal cells, row by row from the
// top-left in sibling order: a list sorted by sibling index shows in that order.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace strikeline {

class GridLayoutGroup : public Behaviour {
  STRIKELINE_TYPE(GridLayoutGroup)
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Vector2 padding{0, 0};    // from the left and from the top
  int constraintCount = 3;  // cells per row

  // Places the children now (also done every late update).
  void Layout();

  void OnEnable() override { Layout(); }
  void LateUpdate() override { Layout(); }

  static void Reflect(TypeBuilder<GridLayoutGroup>& t);
};

}  // namespace strikeline
