// A pressable widget: a click (down and up over it) raises onClick while it
// is interactable. Press() does the same from code.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace strikeline {

class Button : public Selectable, public IPointerClickHandler {
  STRIKELINE_TYPE(Button)
 public:
  Event<> onClick;

  // A click, as from a pointer; ignored when not interactable.
  void Press();
  void OnPointerClick(const PointerEventData& data) override;

  static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace strikeline
