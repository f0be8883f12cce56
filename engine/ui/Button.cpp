/*
 * Pointer clicks and direct calls share Press, which does nothing unless the button is
 * interactable, and otherwise plays the sound before invoking onClick.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldCodec.h"

namespace strikeline {

void Button::Press() {
  if (!isInteractable()) return;
  PlayClickSound();
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("clickSound", &Button::clickSound);
}

}  // namespace strikeline
