/*
 * Keeps a balance as a big number with a double copy in the base class. Changes pass through
 * SetBalance, which updates both and turns a negative result into zero.
 */
#include "_Core/Scripts/UserData/BigCurrency.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

BigCurrency::BigCurrency(const CurrencyConfig& config) : Currency(config) { SetBalance(config.initValue); }

void BigCurrency::SetBalance(strikeline::BigNumber balance) {
  value = balance.isNegative() ? strikeline::BigNumber() : std::move(balance);
  Currency::value = value.ToDouble();
}

void BigCurrency::AddValue(double addedValue, bool saveAndNotify) {
  if (!std::isfinite(addedValue)) {
    strikeline::Log::Error("BigCurrency \"" + name + "\": cannot add a non-finite amount; balance kept");
    return;
  }
  AddValue(strikeline::BigNumber::FromDouble(addedValue), saveAndNotify);
}

void BigCurrency::AddValue(const strikeline::BigNumber& addedValue, bool saveAndNotify) {
  // Must be read before SetBalance overwrites it: adding -50 to 30 leaves a balance of 0 and a
  // lastValue of 30.
  lastValue = Currency::value;
  SetBalance(value + addedValue);
  if (saveAndNotify) {
    Notify();
    SaveRecord();
  }
}

nlohmann::json BigCurrency::ToSaved() const {
  return {{"$type", kSavedType}, {"id", id}, {"name", name}, {"value", value.ToString()}};
}
