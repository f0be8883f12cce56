// Fades and locks a whole UI subtree: the alphas of nested groups multiply;
// a group that is not interactable (or does not block pointers) makes every
// widget below it so.
#pragma once

#include "engine/core/Behaviour.h"

namespace strikeline {

class CanvasGroup : public Behaviour {
  STRIKELINE_TYPE(CanvasGroup)
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Products over the enabled groups on `object` and its ancestors.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsPointer(const GameObject& object);

  static void Reflect(TypeBuilder<CanvasGroup>& t);
};

}  // namespace strikeline
