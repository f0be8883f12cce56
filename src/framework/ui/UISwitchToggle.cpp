/*
 * Passes presses to SetOn and draws whatever IsOn then reports, so the stored switch, not the
 * control, decides what is shown.
 */
#include "framework/ui/UISwitchToggle.h"

#include "engine/ui/Image.h"

void UISwitchToggle::Awake() {
  toggle_ = GetComponent<strikeline::Toggle>();
  if (auto* t = toggle_.get()) {
    strikeline::Ref<UISwitchToggle> self(this);
    listener_ = t->onValueChanged += [self](bool isOn) {
      if (!self) return;
      // Stored before drawing, since UpdateUI reads the state back through IsOn.
      self->SetOn(isOn);
      self->UpdateUI();
    };
  }
}

void UISwitchToggle::OnDestroy() {
  if (auto* t = toggle_.get()) t->onValueChanged -= listener_;
}

void UISwitchToggle::UpdateUI() {
  const bool on = IsOn();
  if (auto* t = toggle_.get()) t->SetIsOn(on);
  if (useText) {
    if (auto* label = text.get()) label->text = on ? "On" : "Off";
  } else if (auto* t = toggle_.get()) {
    if (auto* image = t->image()) image->sprite = on ? onImage : offImage;
  }
}
