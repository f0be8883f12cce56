// Common part of the music and sound toggles: a toggle control that shows
// one of the player's switches and changes it when pressed. The state shows
// as the text "On" / "Off" (useText) or as the toggle's image.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class UISwitchToggle : public strikeline::Behaviour {
 public:
  static const char* TypeName() { return "UISwitchToggle"; }

  bool useText = false;
  strikeline::Ref<strikeline::Text> text;
  strikeline::Ref<strikeline::Sprite> onImage;
  strikeline::Ref<strikeline::Sprite> offImage;

  // The toggle control on the same object (taken when created).
  strikeline::Toggle* Toggle() const { return toggle_.get(); }
  void UpdateUI();

  void Awake() override;
  void OnEnable() override { UpdateUI(); }
  void OnDestroy() override;

 protected:
  UISwitchToggle() = default;
  virtual bool IsOn() const = 0;
  virtual void SetOn(bool isOn) = 0;

  template <class T>
  static void ReflectBase(strikeline::TypeBuilder<T>& t) {
    t.Field("useText", &UISwitchToggle::useText)
        .Field("text", &UISwitchToggle::text)
        .Field("onImage", &UISwitchToggle::onImage)
        .Field("offImage", &UISwitchToggle::offImage);
  }

 private:
  strikeline::Ref<strikeline::Toggle> toggle_;
  strikeline::ListenerId listener_ = 0;
};
