/*
 * Combines the enabled groups on an object and its ancestors into one answer, worked out afresh on
 * each call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/FieldCodec.h"

namespace strikeline {
namespace {
// Starts at the object itself and climbs to the root; disabled groups are passed over, so they
// neither fade nor lock.
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
  for (Transform* t = &object.transform(); t; t = t->parent())
    for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
      if (g->enabled()) f(*g);
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  // Stays 1 when there is no group; 0.5 inside 0.5 gives 0.25.
  float a = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsPointer(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
  t.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace strikeline
