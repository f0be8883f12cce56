#include "engine/ui/Button.h"

namespace strikeline {

void Button::Press() {
  if (!isInteractable()) return;
  PlayClickSound();
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace strikeline
