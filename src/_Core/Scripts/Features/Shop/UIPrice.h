// A price tag: the amount in its currency's short text and the currency's icon;
// the amount reads white when the player can pay it, grey when not.
#pragma once

#include <string>

#include "_Core/Scripts/Features/Currencies/PriceConfig.h"
#include "_Core/Scripts/Features/Shop/CurrencyAlignment.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Currency;

class UIPrice : public strikeline::Behaviour {
  STRIKELINE_TYPE(UIPrice)
 public:
  static constexpr strikeline::Color kCanBuyColor{1, 1, 1, 1};
  static constexpr strikeline::Color kCannotBuyColor{109 / 255.f, 110 / 255.f, 113 / 255.f, 1};

  strikeline::Ref<strikeline::Image> icon;
  strikeline::Ref<strikeline::Text> priceText;
  int digit = 4;                                          // not read
  int digit2 = 4;                                         // not read
  CurrencyAlignment alignment = CurrencyAlignment::Left;  // not read

  const PriceConfig& Price() const { return price_; }
  const std::string& currencyName() const { return currencyName_; }
  // The player's balance of the price's currency, or none.
  ::Currency* Currency() const;
  // The balance is at least the price's value (false without a balance).
  bool UserCanBuy() const;
  void SetPrice(const PriceConfig& price);
  // Colours the amount by UserCanBuy.
  void UpdateUI();

  static void Reflect(strikeline::TypeBuilder<UIPrice>& t);

 private:
  PriceConfig price_;
  std::string currencyName_;
};
