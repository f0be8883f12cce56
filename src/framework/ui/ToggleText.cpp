/*
 * Binds a label to the toggle on the same object: Awake subscribes UpdateUI to value changes and
 * paints the current state, and OnDestroy removes that subscription.
 */
#include "framework/ui/ToggleText.h"

#include "engine/core/FieldCodec.h"

void ToggleText::Awake() {
  toggle_ = GetComponent<strikeline::Toggle>();
  auto* t = toggle_.get();
  if (!t) return;
  // The listener tests this Ref before use, so a change raised once the component is gone does
  // nothing.
  strikeline::Ref<ToggleText> self(this);
  listener_ = t->onValueChanged += [self](bool isOn) {
    if (self) self->UpdateUI(isOn);
  };
  UpdateUI(t->isOn());
}

void ToggleText::OnDestroy() {
  if (auto* t = toggle_.get()) t->onValueChanged -= listener_;
}

void ToggleText::UpdateUI(bool isOn) {
  if (auto* label = target.get()) label->text = isOn ? textOn : textOff;
}

void ToggleText::Reflect(strikeline::TypeBuilder<ToggleText>& t) {
  t.Field("target", &ToggleText::target).Field("textOn", &ToggleText::textOn).Field("textOff", &ToggleText::textOff);
}
