// A UI widget for window tests: an object under `canvas` with its rectangle
// anchored at the canvas's bottom left, at `position` and `size` in canvas units.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace strikeline::test {

template <class T>
T* Widget(GameObject& canvas, const char* name, Vector2 position, Vector2 size) {
  GameObject* g = GameObject::Create(name);
  g->transform().SetParent(&canvas.transform(), false);
  auto* rect = g->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0, 0};
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return g->AddComponent<T>();
}

}  // namespace strikeline::test
