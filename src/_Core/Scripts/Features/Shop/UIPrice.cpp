/*
 * Shows a price in two separate steps: SetPrice stores it and writes text and icon, and UpdateUI
 * only colours the text. Nothing here observes the balance, so UpdateUI has to be called after
 * SetPrice and again whenever the balance changes.
 */
#include "_Core/Scripts/Features/Shop/UIPrice.h"

#include "_Core/Scripts/Features/Currencies/CurrencyConfig.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/core/FieldCodec.h"
#include "framework/util/NumberExt.h"

::Currency* UIPrice::Currency() const {
  UserCurrency* record = UserCurrency::Ins();
  return record ? record->Get(price_.currency) : nullptr;
}

bool UIPrice::UserCanBuy() const {
  const ::Currency* balance = Currency();
  // An equal balance is enough, and fractions count: 99.5 does not cover 100.
  return balance && balance->Value() >= static_cast<double>(price_.value);
}

void UIPrice::SetPrice(const PriceConfig& price) {
  price_ = price;
  currencyName_ = price.currency;
  if (priceText) priceText->text = NumberExt::ToShortString(price.value, 6, 0);
  if (icon) {
    const CurrencyConfig* config = price.Currency();
    // An unknown currency clears the icon, so the previous price's icon does not linger.
    icon->sprite = config ? config->icon.get() : nullptr;
  }
}

void UIPrice::UpdateUI() {
  if (priceText) priceText->color = UserCanBuy() ? kCanBuyColor : kCannotBuyColor;
}

void UIPrice::Reflect(strikeline::TypeBuilder<UIPrice>& t) {
  t.Field("icon", &UIPrice::icon)
      .Field("priceText", &UIPrice::priceText)
      .Field("digit", &UIPrice::digit)
      .Field("digit2", &UIPrice::digit2)
      .Field("alignment", &UIPrice::alignment);
}
