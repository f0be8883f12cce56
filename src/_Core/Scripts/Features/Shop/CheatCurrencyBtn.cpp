/*
 * Adds a fixed amount to one balance on a click. Awake sets the visibility and attaches the click
 * listener; the balance is looked up by name at each click.
 */
#include "_Core/Scripts/Features/Shop/CheatCurrencyBtn.h"

#include "_Core/Scripts/Features/ConstantDefine.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/core/FieldCodec.h"

strikeline::Button* CheatCurrencyBtn::button() {
  // Kept after the first successful search; until a Button is found, each call searches again.
  if (!button_) button_ = GetComponent<strikeline::Button>();
  return button_.get();
}

void CheatCurrencyBtn::Awake() {
  const strikeline::Ref<CheatCurrencyBtn> self(this);
  const ConstantDefine* constants = ConstantDefine::Ins();
  // Missing constants count as cheats being off.
  gameObject().SetActive(constants && constants->cheatEnabled);
  if (strikeline::Button* b = button())
    b->onClick += [self] {
      if (self) self->CheatMoney();
    };
}

void CheatCurrencyBtn::CheatMoney() {
  UserCurrency* record = UserCurrency::Ins();
  if (Currency* balance = record ? record->Get(currencyName) : nullptr) balance->AddValue(value, true);
}

void CheatCurrencyBtn::Reflect(strikeline::TypeBuilder<CheatCurrencyBtn>& t) {
  t.Field("currencyName", &CheatCurrencyBtn::currencyName).Field("value", &CheatCurrencyBtn::value);
}
