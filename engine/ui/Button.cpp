/*
 * Turns an accepted press into the click sound, then the onClick event.
 */
#include "engine/ui/Button.h"

namespace strikeline {

void Button::Press() {
  if (!IsInteractable()) return;
  PlayClickSound();
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace strikeline
