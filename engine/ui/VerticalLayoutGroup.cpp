/*
 * Lays out the children in one pass with a running offset, writing their anchors, pivot, size and
 * position anew each time, so values set elsewhere last only until the next pass.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace strikeline {

void VerticalLayoutGroup::Arrange() {
  float y = paddingTop;
  for (Transform* child : transform().children()) {
    GameObject& g = child->gameObject();
    if (!g.activeSelf() || g.destroyRequested()) continue;
    auto* rt = g.GetComponent<RectTransform>();
    if (!rt) continue;
    // Read before the anchors change, as the height depends on them; with both y anchors at 1,
    // sizeDelta.y is the height itself.
    const float height = rt->rect().height;
    rt->anchorMin = Vector2(0, 1);
    rt->anchorMax = Vector2(1, 1);
    rt->pivot = Vector2(0.5f, 1);
    // Paddings of 10 left and 30 right in a width of 200 give a width of 160 centred 10 left of
    // the middle, spanning 10..170.
    rt->sizeDelta = Vector2(-(paddingLeft + paddingRight), height);
    rt->anchoredPosition = Vector2((paddingLeft - paddingRight) / 2, -y);
    y += height + spacing;
  }
}

void VerticalLayoutGroup::Reflect(TypeBuilder<VerticalLayoutGroup>& t) {
  t.Field("spacing", &VerticalLayoutGroup::spacing)
      .Field("paddingTop", &VerticalLayoutGroup::paddingTop)
      .Field("paddingLeft", &VerticalLayoutGroup::paddingLeft)
      .Field("paddingRight", &VerticalLayoutGroup::paddingRight);
}

}  // namespace strikeline
