/*
 * Turns each child's place into a column and row and overwrites its anchors, pivot, size and
 * position, so values set by hand last only until the next Layout.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/ui/RectTransform.h"

namespace strikeline {

void GridLayoutGroup::Layout() {
  // At least 1, as the count divides the index below.
  const int columns = std::max(1, constraintCount);
  int index = 0;
  for (Transform* child : transform().children()) {
    GameObject& object = child->gameObject();
    // A skipped child uses up no cell, so later siblings close the gap.
    if (!object.activeSelf() || object.destroyRequested()) continue;
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) continue;
    const int column = index % columns;
    const int row = index / columns;
    rect->anchorMin = rect->anchorMax = Vector2(0, 1);
    rect->pivot = Vector2(0, 1);
    rect->sizeDelta = cellSize;
    // y is negative because it counts up from the top edge. With the defaults, index 4 is column
    // 1, row 1, at (100, -100).
    rect->anchoredPosition =
        Vector2(padding.x + column * (cellSize.x + spacing.x), -(padding.y + row * (cellSize.y + spacing.y)));
    ++index;
  }
}

void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& t) {
  t.Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("padding", &GridLayoutGroup::padding)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace strikeline
