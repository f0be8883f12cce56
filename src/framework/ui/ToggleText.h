// Shows a toggle's state as a text: textOn while on, textOff while off.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class ToggleText : public strikeline::Behaviour {
  STRIKELINE_TYPE(ToggleText)
 public:
  // May be unset; UpdateUI then changes nothing.
  strikeline::Ref<strikeline::Text> target;
  std::string textOn = "On";
  std::string textOff = "Off";

  // Null until Awake has run, and afterwards too when the object has no Toggle.
  strikeline::Toggle* Toggle() const { return toggle_.get(); }
  void UpdateUI(bool isOn);

  void Awake() override;
  void OnDestroy() override;

  static void Reflect(strikeline::TypeBuilder<ToggleText>& t);

 private:
  strikeline::Ref<strikeline::Toggle> toggle_;
  // Id returned by the toggle's event in Awake, kept so OnDestroy can remove this listener.
  strikeline::ListenerId listener_ = 0;
};
