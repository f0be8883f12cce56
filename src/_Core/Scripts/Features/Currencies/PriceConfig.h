// A price: `value` of the currency named `currency`, per unit. Affordable when the
// player's balance of that currency is at least `value`.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"

class CurrencyConfig;

class PriceConfig {
  STRIKELINE_RECORD(PriceConfig)
 public:
  std::string currency;
  int64_t value = 10;

  // The configuration of `currency` (CurrencySetting, by name), or none.
  CurrencyConfig* Currency() const;

  static void Reflect(strikeline::TypeBuilder<PriceConfig>& t);
};
