/*
 * Changes a balance in memory and, when asked, passes the change on through the UserCurrency
 * record: observers first, then the write. The big-number overload converts its amount and goes
 * through the double overload, so one clamp serves both. Icon and name come from the configuration
 * found by id, and are empty without one.
 */
#include "_Core/Scripts/UserData/Currency.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "_Core/Scripts/Features/Currencies/CurrencySetting.h"
#include "_Core/Scripts/UserData/UserCurrency.h"
#include "engine/util/Format.h"

Currency::Currency(const CurrencyConfig& config) : id(config.id), name(config.name), value(config.initValue) {}

double Currency::Clamped(double sum) {
  // NaN needs its own test: it fails each comparison, and std::min would hand it back.
  if (std::isnan(sum) || sum <= 0) return 0;
  return std::min(sum, std::numeric_limits<double>::max());
}

void Currency::AddValue(double addedValue, bool saveAndNotify) {
  lastValue = value;
  // With a balance of 30, adding -50 sums to -20 and is kept as 0; the difference then reads -30,
  // not -50.
  value = Clamped(value + addedValue);
  if (saveAndNotify) {
    Notify();
    SaveRecord();
  }
}

void Currency::AddValue(const strikeline::BigNumber& addedValue, bool saveAndNotify) {
  AddValue(addedValue.ToDouble(), saveAndNotify);
}

std::string Currency::ValueString() const { return strikeline::FormatGeneral(value); }

CurrencyConfig* Currency::Config() {
  if (!_config) _config = CurrencySetting::Ins()->FindShared(id);
  return _config.get();
}

strikeline::Sprite* Currency::Icon() {
  CurrencyConfig* config = Config();
  return config ? config->icon.get() : nullptr;
}

std::string Currency::Name() {
  CurrencyConfig* config = Config();
  return config ? config->name : std::string();
}

void Currency::Subscibe(IObserver* observer) {
  // The scope is the saved `name` field, not the configuration's name from Name(); Notify uses the
  // same field, so the two match.
  if (UserCurrency* record = UserCurrency::Ins()) record->Subcribe(observer, {name});
}

void Currency::Unsubcribe(IObserver* observer) {
  if (UserCurrency* record = UserCurrency::Ins()) record->Unsubcribe(observer);
}

void Currency::Notify() {
  if (UserCurrency* record = UserCurrency::Ins()) record->Notify({name});
}

void Currency::SaveRecord() {
  if (UserCurrency* record = UserCurrency::Ins()) record->Save();
}

nlohmann::json Currency::ToSaved() const { return {{"id", id}, {"name", name}, {"value", value}}; }
