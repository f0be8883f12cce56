// Debug button that adds `value` to the balance named `currencyName`. It shows
// itself only in builds whose constants enable cheats.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

class CheatCurrencyBtn : public strikeline::Behaviour {
  STRIKELINE_TYPE(CheatCurrencyBtn)
 public:
  std::string currencyName;
  int value = 100000;

  // Adds `value` with saving and notification, if the player has that currency.
  void CheatMoney();
  strikeline::Button* button();

  void Awake() override;

  static void Reflect(strikeline::TypeBuilder<CheatCurrencyBtn>& t);

 private:
  strikeline::Ref<strikeline::Button> button_;
};
