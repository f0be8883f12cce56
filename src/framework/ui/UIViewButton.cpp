/*
 * Wires a button click to the ViewManager. The name and the manager are looked up at each click,
 * so viewName may change after Awake; without either, the click does nothing.
 */
#include "framework/ui/UIViewButton.h"

#include "engine/core/FieldCodec.h"
#include "framework/ui/ViewManager.h"

void UIViewButton::Awake() {
  if (!button) button = GetComponent<strikeline::Button>();
  if (auto* b = button.get()) {
    strikeline::Ref<UIViewButton> self(this);
    b->onClick += [self] {
      if (!self || self->viewName.empty()) return;
      if (auto* views = ViewManager::Ins()) views->Show(self->viewName);
    };
  }
}

void UIViewButton::Reflect(strikeline::TypeBuilder<UIViewButton>& t) {
  t.Field("viewName", &UIViewButton::viewName).Field("button", &UIViewButton::button);
}
