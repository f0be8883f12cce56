/*
 * Answers whether a widget takes presses, finds its image and plays its click sound.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISounds.h"

namespace strikeline {

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Image* Selectable::image() const {
  if (Graphic* g = targetGraphic.get()) return dynamic_cast<Image*>(g);
  return GetComponent<Image>();
}

void Selectable::SetImage(Image* image) { targetGraphic = image; }

// Doesn't test isInteractable itself; Toggle::Press does so before calling it.
void Selectable::PlayClickSound() const {
  if (!clickSound.empty()) UISoundManager::Get().Play(clickSound);
}

}  // namespace strikeline
