/*
 * Finds the screen point for a key by testing each matching shortcut as a finger would: it
 * raycasts at the element's centre and checks that the hit belongs to it. Among those that pass,
 * the hit drawn last wins. Nothing is pressed here; the caller gets the point.
 */
#include "engine/ui/KeyShortcut.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIScene.h"

namespace strikeline {
namespace {

// False for a null hit, so a centre where nothing catches pointers rules the shortcut out.
bool IsSelfOrBelow(const GameObject* hit, const GameObject& root) {
  for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

}  // namespace

std::optional<Vector2> KeyShortcut::PressPoint(const std::string& key) {
  const std::vector<UIHitTarget> targets = UIScene::HitTargets();
  std::optional<Vector2> best;
  int bestDepth = -1;  // index in drawing order of what a finger there hits
  for (KeyShortcut* shortcut : FindObjectsOfType<KeyShortcut>()) {
    if (shortcut->key != key || !shortcut->isActiveAndEnabled()) continue;
    const auto* rect = shortcut->GetComponent<RectTransform>();
    if (!rect) continue;
    if (const auto* selectable = shortcut->GetComponent<Selectable>(); selectable && !selectable->isInteractable())
      continue;
    const Vector2 centre = rect->GetWorldRect().center();
    GameObject* hit = PointerEvents::Raycast(centre);
    if (!IsSelfOrBelow(hit, shortcut->gameObject())) continue;
    // Scans from the top down to the best depth so far: with best at 3, a hit at 5 replaces it and
    // one at 2 is never reached.
    for (int i = static_cast<int>(targets.size()) - 1; i > bestDepth; --i)
      if (targets[static_cast<size_t>(i)].object == hit) {
        bestDepth = i;
        best = centre;
        break;
      }
  }
  return best;
}

void KeyShortcut::Reflect(TypeBuilder<KeyShortcut>& t) { t.Field("key", &KeyShortcut::key); }

}  // namespace strikeline
