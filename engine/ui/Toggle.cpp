#include "engine/ui/Toggle.h"

namespace strikeline {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::Press() {
  if (!isInteractable()) return;
  PlayClickSound();
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) { Press(); }

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace strikeline
