// A balance: the currency's icon and its value in the short number text,
// redrawn on every change of that currency while enabled.
#pragma once

#include <string>

#include "_Core/Scripts/Features/Shop/CurrencyAlignment.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/IObserver.h"

class Currency;

class UICurrency : public strikeline::Behaviour, public IObserver {
  STRIKELINE_TYPE(UICurrency)
 public:
  using CurrencyAlignment = ::CurrencyAlignment;

  int digit = 8;
  strikeline::Ref<strikeline::Image> icon;
  strikeline::Ref<strikeline::Text> valueText;
  std::string currencyName;
  CurrencyAlignment alignment = CurrencyAlignment::Left;  // not read

  // The balance shown; none until enabled, or when the player has no such currency.
  ::Currency* Currency() const { return currency_; }
  void OnNotify(IObservable* data, const std::vector<std::string>& scopes) override;
  void UpdateUI();
  // The balance before its latest change, for counting animations.
  void ShowLastValue();
  // LastValue + DiffFromLastValue * percent.
  void ShowLastValueWithPercent(float percent);

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(strikeline::TypeBuilder<UICurrency>& t);

 private:
  ::Currency* currency_ = nullptr;
};
