// A balance held as a big number, for amounts beyond a double's exact range. It
// behaves as an ordinary balance (last value, notification, saving when asked); the
// double `Currency::value` follows it as its nearest double, so Value(), LastValue()
// and DiffFromLastValue() read it as a double.
//
// Saved as {"$type": "BigCurrency", "id": ..., "name": ..., "value": "<decimal digits>"}.
#pragma once

#include "_Core/Scripts/UserData/Currency.h"
#include "engine/util/BigNumber.h"

class BigCurrency : public Currency {
 public:
  static constexpr const char* kSavedType = "BigCurrency";

  BigCurrency() = default;
  explicit BigCurrency(const CurrencyConfig& config);

  strikeline::BigNumber value;  // saved: the balance

  void AddValue(double addedValue, bool saveAndNotify) override;
  void AddValue(const strikeline::BigNumber& addedValue, bool saveAndNotify) override;
  // The big number's decimal digits.
  std::string ValueString() const override { return value.ToString(); }

  nlohmann::json ToSaved() const override;
  std::unique_ptr<Currency> Clone() const override { return std::make_unique<BigCurrency>(*this); }

  // Sets the balance (a negative one gives 0) and its double view.
  void SetBalance(strikeline::BigNumber balance);
};
