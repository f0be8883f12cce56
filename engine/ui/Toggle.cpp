/*
 * Keeps the on/off state, the check graphic and the change event in step; a click runs
 * OnPointerClick, Press, then SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldCodec.h"

namespace strikeline {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // The graphic is updated first, so listeners find the new state already shown.
  ShowGraphic();
  onValueChanged.Invoke(on);
}

// Refreshes the graphic even when the state is unchanged.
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

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
  t.Field("interactable", &Toggle::interactable)
      .Field("targetGraphic", &Toggle::targetGraphic)
      .Field("clickSound", &Toggle::clickSound)
      .Field("graphic", &Toggle::graphic)
      .Field("isOn", &Toggle::isOn_);
}

}  // namespace strikeline
