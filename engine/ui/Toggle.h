// An on/off widget: a click flips isOn. Every change of the state raises
// onValueChanged with the new state; setting the same state raises nothing.
// The optional `graphic` (a check mark) is shown only while on.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace strikeline {

class Toggle : public Selectable, public IPointerClickHandler {
  STRIKELINE_TYPE(Toggle)
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  // A click, as from a pointer; ignored when not interactable.
  void Press();
  void OnPointerClick(const PointerEventData& data) override;
  void OnEnable() override { ShowGraphic(); }

  static void Reflect(TypeBuilder<Toggle>& t);

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace strikeline
