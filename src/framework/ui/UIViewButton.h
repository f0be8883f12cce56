// A button that shows a view by its registration name (the main menu's way to
// screens that have no button field of their own).
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class UIViewButton : public strikeline::Behaviour {
  STRIKELINE_TYPE(UIViewButton)
 public:
  std::string viewName;
  strikeline::Ref<strikeline::Button> button;  // none: the button on the same object

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<UIViewButton>& t);
};
