// The lucky spin ("LuckySpin"): the cash wheel and the free (advertisement)
// wheel, each with its odds table, price and timers, over the current screen.
#pragma once

#include <vector>

#include "_Core/Scripts/Features/LuckySpin/UISpinController.h"
#include "engine/ui/Button.h"
#include "framework/ui/Dialog.h"

class LuckySpinDialog : public Dialog {
  STRIKELINE_TYPE(LuckySpinDialog)
 public:
  strikeline::Ref<strikeline::Button> closeButton;
  std::vector<strikeline::Ref<UISpinController>> wheels;

  // The dialog's wheel of that SpinConfig id, or none.
  UISpinController* Wheel(int spinId) const;

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<LuckySpinDialog>& t);
};
