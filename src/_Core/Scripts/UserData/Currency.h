// One balance of the player, in a currency of CurrencySetting. A balance never goes
// below 0; a change can notify the observers of the currency's name and write the
// currency record at once.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "_Core/Scripts/Features/Currencies/CurrencyConfig.h"
#include "engine/render/Sprite.h"
#include "engine/util/BigNumber.h"
#include "framework/core/IObserver.h"

class Currency {
 public:
  Currency() = default;
  // `name` and `id` from the configuration, the balance at its initValue.
  explicit Currency(const CurrencyConfig& config);
  virtual ~Currency() = default;

  int id = 0;        // saved: id of its CurrencyConfig
  std::string name;  // saved: the configuration's name when the balance was made
  double value = 0;  // saved: the balance

  virtual double Value() const { return value; }
  // The balance before the latest change; 0 after loading.
  virtual double LastValue() const { return lastValue; }
  virtual double DiffFromLastValue() const { return Value() - LastValue(); }
  // Adds (or, negative, spends) an amount; the balance stops at 0. With
  // saveAndNotify: notifies the currency's name first, then writes the record.
  virtual void AddValue(double addedValue, bool saveAndNotify);
  virtual void AddValue(const strikeline::BigNumber& addedValue, bool saveAndNotify);
  // The balance as text (general format: up to 15 significant digits).
  virtual std::string ValueString() const;

  // The configuration with this balance's id; looked up until found, then kept.
  CurrencyConfig* Config();
  strikeline::Sprite* Icon();  // the configuration's icon, or none
  std::string Name();          // the configuration's name, or "" without one

  // Observers of this currency's name on the currency record (called at once).
  void Subscibe(IObserver* observer);
  // Removes the observer from every scope of the currency record.
  void Unsubcribe(IObserver* observer);
  // Notifies the observers of this currency's name (and of the default scope).
  void Notify();

  // The saved fields as a JSON object, and a copy of the same kind.
  virtual nlohmann::json ToSaved() const;
  virtual std::unique_ptr<Currency> Clone() const { return std::make_unique<Currency>(*this); }

 protected:
  // Writes the currency record now.
  static void SaveRecord();
  // A sum made into a balance: NaN and negatives give 0, +infinity the largest double
  // (JSON has no infinity, and the file must read back).
  static double Clamped(double sum);

  double lastValue = 0;
  std::shared_ptr<CurrencyConfig> _config;
};
